#pragma once

#include <QString>

#include <optional>

// The access token in the keychain. The transport reads it for the bearer of every request; the
// session stores and removes it under the same key. Type-level only.
class StoredToken
{
public:
    StoredToken() = delete;

    static constexpr const char* kUserTokenKey = "kUserTokenKey";

    // The stored access token, if any.
    static std::optional<QString> userToken();
};
