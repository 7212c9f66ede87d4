#pragma once

#include <QString>
#include <QStringList>
#include <vector>

typedef struct _AtspiEventListener AtspiEventListener;
typedef struct _AtspiEvent AtspiEvent;

// What a screen reader hears: the change notices programs send over the
// accessibility bus, kept in the order they came. Notices arrive only while
// pump() runs.
class AtspiEvents {
public:
    struct Event {
        QString type;        // e.g. "object:property-change:accessible-name"
        QString sourceName;  // the name of the object it is about
        QString data;        // the new name, the inserted text
        qint64 pid = 0;      // the sending program
    };

    // Listens for the given kinds, e.g. "object:text-changed".
    explicit AtspiEvents(const QStringList& kinds);
    ~AtspiEvents();
    AtspiEvents(const AtspiEvents&) = delete;
    AtspiEvents& operator=(const AtspiEvents&) = delete;

    // Delivers the notices that have arrived.
    void pump();
    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    static void received(AtspiEvent* e, void* self);

    AtspiEventListener* listener_ = nullptr;
    QStringList kinds_;
    std::vector<Event> events_;
};
