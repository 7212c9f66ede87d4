/*
 * Finishes error texts by character code: "failed" becomes "failed.", empty stays empty.
 */
#include "app/ErrorText.h"

QString errorBoxText(const QString& error)
{
    if (!error.isEmpty() && error.back() > QLatin1Char('.'))
        return error + QLatin1Char('.');
    return error;
}
