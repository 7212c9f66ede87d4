/*
 * Registers one listener for several kinds of accessibility event and turns what arrives into
 * plain records. The callback runs from the main loop that pump() turns, on the thread that calls
 * it, and appends to the list. The listener holds a bare pointer to this object, so the destructor
 * deregisters the same kinds before letting it go.
 */
#include "AtspiEvents.h"

#include <atspi/atspi.h>

AtspiEvents::AtspiEvents(const QStringList& kinds)
    : kinds_(kinds)
{
    listener_ = atspi_event_listener_new(&AtspiEvents::received, this, nullptr);
    for (const QString& kind : kinds_) {
        // A kind that cannot be registered is passed over without a report; the others still go
        // ahead.
        GError* error = nullptr;
        atspi_event_listener_register(listener_, kind.toUtf8().constData(), &error);
        if (error)
            g_error_free(error);
    }
}

AtspiEvents::~AtspiEvents()
{
    for (const QString& kind : kinds_) {
        GError* error = nullptr;
        atspi_event_listener_deregister(listener_, kind.toUtf8().constData(), &error);
        if (error)
            g_error_free(error);
    }
    g_object_unref(listener_);
}

// Does not block: the loop ends as soon as an iteration finds nothing to dispatch.
void AtspiEvents::pump()
{
    // Bounded: at most this many pending deliveries per call.
    for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

void AtspiEvents::received(AtspiEvent* e, void* self)
{
    Event event;
    event.type = QString::fromUtf8(e->type);
    if (e->source) {
        GError* error = nullptr;
        gchar* name = atspi_accessible_get_name(e->source, &error);
        if (error)
            g_error_free(error);
        event.sourceName = QString::fromUtf8(name ? name : "");
        g_free(name);
        // GLib wants a null error pointer at the start of a call, and this one may just have been
        // freed.
        error = nullptr;
        event.pid = atspi_accessible_get_process_id(e->source, &error);
        if (error)
            g_error_free(error);
    }
    if (G_VALUE_HOLDS_STRING(&e->any_data))
        event.data = QString::fromUtf8(g_value_get_string(&e->any_data));
    static_cast<AtspiEvents*>(self)->events_.push_back(event);
    // The callback owns the event, so it is freed here, after its strings have been copied.
    g_boxed_free(ATSPI_TYPE_EVENT, e);
}
