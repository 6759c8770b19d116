// Signing in with an Apple account, which only Apple devices offer.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

/// A name as the system writes it in each of its styles.
struct PersonName {
    std::string defaultStyle;
    std::string shortStyle;
    std::string mediumStyle;
    std::string longStyle;
    std::string abbreviatedStyle;
    /// Empty when there is none.
    std::string phonetic;
};

struct AppleCredential {
    /// A credential of the kind `Password` carries only `user`.
    enum class Kind { AppleId, Password };
    enum class RealUserStatus { Unsupported, Unknown, LikelyReal };

    Kind kind = Kind::AppleId;
    std::string user;
    RealUserStatus realUserStatus = RealUserStatus::Unsupported;
    std::string state;
    /// These two are secrets.
    std::string identityToken;
    std::string authorizationCode;
    std::vector<std::string> authorizedScopes;
    std::string email;
    std::optional<PersonName> fullName;
};

enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

/// A failure's error is the service's authorization error code.
class AppleSignIn {
public:
    struct Scopes {
        bool fullName = false;
        bool email = false;
    };

    virtual ~AppleSignIn() = default;

    virtual bool isSupported() const = 0;
    virtual void signIn(Scopes scopes, Lifetime owner, OnAnswer<AppleCredential> then) = 0;
    virtual void credentialState(std::string appleUserId, Lifetime owner, OnAnswer<CredentialState> then) = 0;

    Event<> credentialRevoked;
};

/// Answers as a device that is not Apple's does: it is not supported, and both requests fail.
inline AppleSignIn& appleSignIn() {
    return port<AppleSignIn>();
}

}  // namespace pellora::platform
