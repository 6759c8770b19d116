// AES-256 in CBC mode with PKCS#7 padding, and the text cipher built on it. Bytes are held in strings.
// Malformed input throws `std::runtime_error`.
#pragma once

#include <string>
#include <string_view>

namespace pellora {

inline constexpr std::size_t aesKeySize = 32;
inline constexpr std::size_t aesIvSize = 16;

std::string aesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes);
std::string aesDecrypt(std::string_view key, std::string_view iv, std::string_view bytes);

std::string encodeBase64(std::string_view bytes);
std::string decodeBase64(std::string_view text);

namespace DataTypeExtension {
/// Base64 of the encrypted UTF-16 text. Key and IV both come from `encryptionKey` and the `cipherSalt`
/// setting, so equal texts give equal results.
std::string Encrypt(std::string_view encryptionKey, std::string_view clearText);
/// Takes a blank for "+", which is what a trip through a URL makes of it.
std::string Decrypt(std::string_view encryptionKey, std::string_view cipherText);
}  // namespace DataTypeExtension

}  // namespace pellora
