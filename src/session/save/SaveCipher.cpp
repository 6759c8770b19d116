// A text cipher keyed by the `saveCipherKey` setting.
#include <stdexcept>

#include <openssl/rand.h>

#include "foundation/util/Cipher.h"
#include "platform/Settings.h"
#include "session/save/GameDataManager.h"

namespace pellora {

namespace {
// A key shorter than aesKeySize is filled up with spaces, so those spaces are part of the key that
// stored texts depend on.
std::string paddedKey() {
    std::string key = platform::settings().saveCipherKey;
    if (key.empty()) throw std::runtime_error("The saveCipherKey setting is empty");
    if (key.size() < aesKeySize) key.resize(aesKeySize, ' ');
    return key;
}

std::string randomIv() {
    std::string iv(aesIvSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), aesIvSize) != 1) {
        throw std::runtime_error("No random bytes are to be had");
    }
    return iv;
}
}  // namespace

// Each call draws a new IV, so equal texts encrypt differently. It goes in front of the ciphertext
// because decryption needs the same one.
std::string GameDataManager::EncryptString(std::string_view plainText) {
    const std::string iv = randomIv();
    return encodeBase64(iv + aesEncrypt(paddedKey(), iv, plainText));
}

std::string GameDataManager::DecryptString(std::string_view cipherText) {
    const std::string bytes = decodeBase64(cipherText);
    // Checked before the split below, where substr would throw std::out_of_range on fewer bytes.
    if (bytes.size() < aesIvSize) throw std::runtime_error("The text is too short to hold an IV");
    return aesDecrypt(paddedKey(), bytes.substr(0, aesIvSize), bytes.substr(aesIvSize));
}

}  // namespace pellora
