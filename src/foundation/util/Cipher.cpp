/*
 * Encrypts and decrypts byte strings through one routine, aes, that both directions share and that
 * works with a key and an IV. The text functions put more steps around it: UTF-8 becomes UTF-16,
 * is encrypted under a key and IV derived from the password, and leaves as Base64. Decrypt runs
 * the same steps backwards, so a change to the rounds, the salt or the encoding makes texts
 * encrypted earlier unreadable.
 */
#include "foundation/util/Cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <unicode/unistr.h>

#include "engine/core/Strings.h"
#include "platform/Settings.h"

namespace pellora {

namespace {
constexpr int keyDerivationRounds = 1000;
constexpr const char* clearTextEncoding = "UTF-16LE";

// The numbers are the ones EVP_CipherInit takes as its last argument: 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int sizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string aes(Direction direction, std::string_view key, std::string_view iv, std::string_view bytes) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Encrypting adds 1 to 16 bytes of padding, so 5 bytes become 16, and 16 become 32. The spare
    // room takes that block, and the resize at the end cuts off what stayed unused.
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The sizes are tested first because OpenSSL gets bare pointers and reads 32 and 16 bytes from
    // them whatever the strings hold. The last step writes behind the body and, when decrypting,
    // fails if the padding does not fit.
    const bool done =
        context && key.size() == aesKeySize && iv.size() == aesIvSize &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), in(key), in(iv), static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), out(result), &bodySize, in(bytes), sizeOf(bytes)) &&
        EVP_CipherFinal(context.get(), out(result) + bodySize, &tailSize);
    if (!done) throw std::runtime_error("The key does not fit, or the data is damaged");
    result.resize(bodySize + tailSize);
    return result;
}

std::string aesWithPassword(Direction direction, std::string_view password, std::string_view bytes) {
    // One derivation yields 48 bytes: the first 32 are the key, the last 16 the IV.
    std::string keyAndIv(aesKeySize + aesIvSize, '\0');
    const std::string_view salt = platform::settings().cipherSalt;
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), sizeOf(password), in(salt), sizeOf(salt),
                                keyDerivationRounds, sizeOf(keyAndIv), out(keyAndIv))) {
        throw std::runtime_error("No key could be derived");
    }
    return aes(direction, keyAndIv.substr(0, aesKeySize), keyAndIv.substr(aesKeySize), bytes);
}

std::string recode(std::string_view bytes, const char* from, const char* to) {
    const icu::UnicodeString text(bytes.data(), sizeOf(bytes), from);
    // The first extract has no target and only measures; the second writes. "Hi" measures 4 bytes
    // in UTF-16LE and 2 in UTF-8.
    std::string result(text.extract(0, text.length(), nullptr, 0, to), '\0');
    text.extract(0, text.length(), result.data(), result.size(), to);
    return result;
}
}  // namespace

std::string aesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return aes(Direction::Encrypt, key, iv, bytes);
}

std::string aesDecrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return aes(Direction::Decrypt, key, iv, bytes);
}

std::string encodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one more for the zero that EVP_EncodeBlock
    // appends. For 5 bytes that is 9, cut to the returned 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(out(text), in(bytes), sizeOf(bytes)));
    return text;
}

std::string decodeBase64(std::string_view text) {
    text = trimmed(text);
    std::string bytes(text.size(), '\0');
    // The returned size counts three bytes for every four characters, padding included: "TQ=="
    // gives 3, less 2 for the padding, which leaves 1. Failure gives -1, which is below even a
    // padding of 0 and so throws.
    const int paddedSize = text.empty() ? 0 : EVP_DecodeBlock(out(bytes), in(text), sizeOf(text));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (paddedSize < padding) throw std::runtime_error("The text is not Base64");
    bytes.resize(paddedSize - padding);
    return bytes;
}

std::string DataTypeExtension::Encrypt(std::string_view encryptionKey, std::string_view clearText) {
    const std::string clear = recode(clearText, "UTF-8", clearTextEncoding);
    return encodeBase64(aesWithPassword(Direction::Encrypt, encryptionKey, clear));
}

std::string DataTypeExtension::Decrypt(std::string_view encryptionKey, std::string_view cipherText) {
    // The replacement comes before decodeBase64 trims its input, so a "+" that became a blank at
    // either end is not lost.
    const std::string encrypted = decodeBase64(replaceAll(cipherText, " ", "+"));
    return recode(aesWithPassword(Direction::Decrypt, encryptionKey, encrypted), clearTextEncoding, "UTF-8");
}

}  // namespace pellora
