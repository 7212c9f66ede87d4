#pragma once

#include <QAccessibleWidget>

class Announcer;

// An announcer for a screen reader: a notification named by its message.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
};
