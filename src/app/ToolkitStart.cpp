/*
 * Builds a one-entry argument list over a byte array the object owns, and rewrites the process
 * environment so that Qt finds its scaling variables removed or off.
 */
#include "app/ToolkitStart.h"

#include <QtGlobal>

ToolkitStart::ToolkitStart(const char* programName)
    : name_(programName && *programName ? QByteArray(programName) : QByteArray("vorelle"))
{
    argv_[0] = name_.data();
    argv_[1] = nullptr;
}

const QByteArrayList& ToolkitStart::scalingVariables()
{
    static const QByteArrayList names = {
        "QT_SCALE_FACTOR",          "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
        "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",            "QT_SCALE_FACTOR_ROUNDING_POLICY",
        "QT_USE_PHYSICAL_DPI",      "QT_DEVICE_PIXEL_RATIO",
    };
    return names;
}

void ToolkitStart::neutraliseScaling()
{
    for (const QByteArray& name : scalingVariables())
        qunsetenv(name.constData());
    // Must follow the loop, which clears this same name and would otherwise remove the setting.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}
