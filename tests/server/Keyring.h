#pragma once

#include <QString>

#include <gtest/gtest.h>

// Tests of the desktop's keyring run under scripts/start-keyring.sh, which
// starts one of their own. Outside CI, a keyring that could not start skips
// them with the script's reason; under CI=true it fails them.
inline QString keyringUnavailable()
{
    if (!qEnvironmentVariableIsEmpty("VORELLE_KEYRING_UNAVAILABLE"))
        return qEnvironmentVariable("VORELLE_KEYRING_UNAVAILABLE");
    if (qEnvironmentVariableIsEmpty("VORELLE_KEYRING"))
        return QStringLiteral("not started through scripts/start-keyring.sh");
    return {};
}

#define REQUIRE_KEYRING()                                                                                  \
    do {                                                                                                   \
        const QString why = keyringUnavailable();                                                          \
        if (!why.isEmpty()) {                                                                              \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                       \
                FAIL() << "under CI the keyring must run: " << why.toStdString();                         \
            GTEST_SKIP() << "no keyring: " << why.toStdString();                                           \
        }                                                                                                  \
    } while (false)
