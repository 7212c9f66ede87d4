#pragma once

#include <QProxyStyle>

// The toolkit's style with the few icons the window asks for at start-up
// drawn by code: reading them from images loads every image-format plugin,
// which costs the start-up more than the rest of the menu bar.
class VorelleStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
