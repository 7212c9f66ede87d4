/*
 * Wraps libatspi's C calls so that tests can read and drive another program's accessible objects.
 * Connect to the bus first, then get the program's top object by process id and reach the rest
 * through its children, by search or by table cell. Each node owns one reference to its object,
 * and a null node answers reads with empty, false, null or -1 results instead of calling the bus.
 * Strings, errors and interface pointers returned by the library are released within the method
 * that asked for them.
 */
#include "AtspiNode.h"

#include <atspi/atspi.h>

namespace {

// Takes a GLib string: its text, freed.
QString take(gchar* s)
{
    // A null pointer gives a null QString, so a failed read and an object without the text look
    // the same to callers.
    const QString text = s ? QString::fromUtf8(s) : QString();
    g_free(s);
    return text;
}

// Clearing the pointer as well as freeing it lets a loop reuse one variable: GLib expects the
// error to be null on entry to each call.
void drop(GError*& error)
{
    if (error)
        g_error_free(error);
    error = nullptr;
}

}

AtspiNode::AtspiNode(const AtspiNode& other)
    : a_(other.a_)
{
    if (a_)
        g_object_ref(a_);
}

AtspiNode& AtspiNode::operator=(const AtspiNode& other)
{
    // The new reference is taken before the old one is released. In a self-assignment with a count
    // of 1 it goes to 2 and back to 1; the other order would destroy the object in between.
    if (other.a_)
        g_object_ref(other.a_);
    if (a_)
        g_object_unref(a_);
    a_ = other.a_;
    return *this;
}

AtspiNode::~AtspiNode()
{
    if (a_)
        g_object_unref(a_);
}

bool AtspiNode::connect(QString* reason)
{
    // The static runs atspi_init on the first call only; later calls report that same result, so a
    // failed connection is not tried again.
    static int result = atspi_init();
    // 0: connected now; 1: connected before.
    if (result != 0 && result != 1) {
        if (reason)
            *reason = QStringLiteral("libatspi could not connect to the accessibility bus (%1)").arg(result);
        return false;
    }
    return true;
}

AtspiNode AtspiNode::application(qint64 pid)
{
    AtspiNode desktop(atspi_get_desktop(0));
    for (const AtspiNode& app : desktop.children()) {
        GError* error = nullptr;
        const guint p = atspi_accessible_get_process_id(app.a_, &error);
        drop(error);
        if (qint64(p) == pid) {
            // Set on the application's object, the mask covers the objects under it too. Without
            // it libatspi could answer from its cache, and a test polling for a changed name might
            // keep seeing the old one.
            atspi_accessible_set_cache_mask(app.a_, ATSPI_CACHE_NONE);
            return app;
        }
    }
    return {};
}

QString AtspiNode::name() const
{
    GError* error = nullptr;
    QString n = a_ ? take(atspi_accessible_get_name(a_, &error)) : QString();
    drop(error);
    return n;
}

QString AtspiNode::description() const
{
    GError* error = nullptr;
    QString d = a_ ? take(atspi_accessible_get_description(a_, &error)) : QString();
    drop(error);
    return d;
}

QString AtspiNode::roleName() const
{
    GError* error = nullptr;
    QString r = a_ ? take(atspi_accessible_get_role_name(a_, &error)) : QString();
    drop(error);
    return r;
}

namespace {
AtspiRole roleOf(AtspiAccessible* a)
{
    // The invalid role matches none of the role tests below, so a null node is no button, table,
    // text or window.
    if (!a)
        return ATSPI_ROLE_INVALID;
    GError* error = nullptr;
    const AtspiRole r = atspi_accessible_get_role(a, &error);
    drop(error);
    return r;
}

bool hasState(AtspiAccessible* a, AtspiStateType s)
{
    if (!a)
        return false;
    // The state set comes with a reference of its own, released once the one state has been read.
    AtspiStateSet* set = atspi_accessible_get_state_set(a);
    const bool on = set && atspi_state_set_contains(set, s);
    if (set)
        g_object_unref(set);
    return on;
}
}

bool AtspiNode::isPushButton() const { return roleOf(a_) == ATSPI_ROLE_PUSH_BUTTON; }
bool AtspiNode::isTable() const { return roleOf(a_) == ATSPI_ROLE_TABLE; }
bool AtspiNode::isText() const
{
    const AtspiRole r = roleOf(a_);
    return r == ATSPI_ROLE_TEXT || r == ATSPI_ROLE_ENTRY || r == ATSPI_ROLE_PASSWORD_TEXT;
}
bool AtspiNode::isWindow() const
{
    const AtspiRole r = roleOf(a_);
    return r == ATSPI_ROLE_FRAME || r == ATSPI_ROLE_DIALOG || r == ATSPI_ROLE_ALERT || r == ATSPI_ROLE_WINDOW;
}
bool AtspiNode::showing() const { return hasState(a_, ATSPI_STATE_SHOWING); }
// AT-SPI keeps enabled and sensitive as separate states; a control counts as pressable here only
// with both.
bool AtspiNode::enabled() const { return hasState(a_, ATSPI_STATE_ENABLED) && hasState(a_, ATSPI_STATE_SENSITIVE); }
bool AtspiNode::isDefault() const { return hasState(a_, ATSPI_STATE_IS_DEFAULT); }

std::vector<AtspiNode> AtspiNode::children() const
{
    std::vector<AtspiNode> result;
    if (!a_)
        return result;
    GError* error = nullptr;
    const gint n = atspi_accessible_get_child_count(a_, &error);
    drop(error);
    // A program's tree here is small; the bound keeps a broken one from
    // running away.
    for (gint i = 0; i < n && i < 1000; ++i) {
        AtspiAccessible* c = atspi_accessible_get_child_at_index(a_, i, &error);
        drop(error);
        // A child that cannot be fetched is left out, so later ones move up: if child 1 of 0 to 2
        // is missing, result[1] is child 2. Positions here are not always bus indexes.
        if (c)
            result.emplace_back(c);
    }
    return result;
}

void AtspiNode::walk(const std::function<void(const AtspiNode&)>& visit) const
{
    if (!a_)
        return;
    // The node passed in is only borrowed for the call; a visitor that wants to keep it must copy
    // it.
    visit(*this);
    for (const AtspiNode& c : children())
        c.walk(visit);
}

AtspiNode AtspiNode::find(const std::function<bool(const AtspiNode&)>& accept) const
{
    if (!a_)
        return {};
    if (accept(*this))
        return *this;
    // Each level is read from the bus as the search reaches it, and the search stops at the first
    // hit, so with several matches the earliest in depth-first order wins.
    for (const AtspiNode& c : children()) {
        AtspiNode hit = c.find(accept);
        if (!hit.isNull())
            return hit;
    }
    return {};
}

QStringList AtspiNode::actions() const
{
    QStringList names;
    AtspiAction* action = a_ ? atspi_accessible_get_action_iface(a_) : nullptr;
    if (!action)
        return names;
    GError* error = nullptr;
    const gint n = atspi_action_get_n_actions(action, &error);
    drop(error);
    for (gint i = 0; i < n; ++i) {
        // A name that cannot be read still adds an empty entry. This keeps list positions equal to
        // the bus's action indexes, which the methods below rely on.
        names << take(atspi_action_get_action_name(action, i, &error));
        drop(error);
    }
    g_object_unref(action);
    return names;
}

bool AtspiNode::doAction(const QString& name) const
{
    // The bus runs actions by index, so the name is looked up first: in the list Press, SetFocus
    // the name SetFocus gives 1, and an unknown name gives -1, which is never sent.
    const int index = int(actions().indexOf(name));
    AtspiAction* action = a_ ? atspi_accessible_get_action_iface(a_) : nullptr;
    if (!action)
        return false;
    bool done = false;
    if (index >= 0) {
        GError* error = nullptr;
        done = atspi_action_do_action(action, index, &error) && !error;
        drop(error);
    }
    g_object_unref(action);
    return done;
}

bool AtspiNode::startAction(const QString& name) const
{
    const int index = int(actions().indexOf(name));
    if (!a_ || index < 0)
        return false;
    // The call is built by hand from the bus connection, bus name and path that libatspi keeps in
    // the object; these are borrowed and must not be released here.
    AtspiObject* object = ATSPI_OBJECT(a_);
    if (!object->app || !object->app->bus || !object->app->bus_name || !object->path)
        return false;
    DBusMessage* call = dbus_message_new_method_call(object->app->bus_name, object->path, "org.a11y.atspi.Action",
                                                     "DoAction");
    if (!call)
        return false;
    // D-Bus reads the argument through a pointer to exactly 32 bits, hence the typed copy.
    const dbus_int32_t i = index;
    bool sent = dbus_message_append_args(call, DBUS_TYPE_INT32, &i, DBUS_TYPE_INVALID) &&
                dbus_connection_send(object->app->bus, call, nullptr);
    // Sending only queues the message; the flush writes it out. True therefore means it was
    // queued, not that the action ran.
    dbus_connection_flush(object->app->bus);
    dbus_message_unref(call);
    return sent;
}

QString AtspiNode::keyBinding(const QString& name) const
{
    const int index = int(actions().indexOf(name));
    AtspiAction* action = a_ && index >= 0 ? atspi_accessible_get_action_iface(a_) : nullptr;
    if (!action)
        return {};
    GError* error = nullptr;
    const QString key = take(atspi_action_get_key_binding(action, index, &error));
    drop(error);
    g_object_unref(action);
    return key;
}

QString AtspiNode::text() const
{
    AtspiText* t = a_ ? atspi_accessible_get_text_iface(a_) : nullptr;
    if (!t)
        return {};
    GError* error = nullptr;
    // An end offset of -1 stands for the end of the text.
    const QString s = take(atspi_text_get_text(t, 0, -1, &error));
    drop(error);
    g_object_unref(t);
    return s;
}

namespace {
// One count of a table: its rows or its columns; -1 for no table.
int tableCount(AtspiAccessible* a, gint (*count)(AtspiTable*, GError**))
{
    AtspiTable* t = a ? atspi_accessible_get_table_iface(a) : nullptr;
    if (!t)
        return -1;
    GError* error = nullptr;
    const int n = count(t, &error);
    drop(error);
    g_object_unref(t);
    return n;
}
}

int AtspiNode::rows() const { return tableCount(a_, &atspi_table_get_n_rows); }

int AtspiNode::columns() const { return tableCount(a_, &atspi_table_get_n_columns); }

AtspiNode AtspiNode::cell(int row, int column) const
{
    AtspiTable* t = a_ ? atspi_accessible_get_table_iface(a_) : nullptr;
    if (!t)
        return {};
    GError* error = nullptr;
    // A cell that cannot be fetched comes back as a null pointer and so as a null node.
    AtspiAccessible* c = atspi_table_get_accessible_at(t, row, column, &error);
    drop(error);
    g_object_unref(t);
    return AtspiNode(c);
}

AtspiNode AtspiNode::columnHeader(int column) const
{
    AtspiTable* t = a_ ? atspi_accessible_get_table_iface(a_) : nullptr;
    if (!t)
        return {};
    GError* error = nullptr;
    AtspiAccessible* h = atspi_table_get_column_header(t, column, &error);
    drop(error);
    g_object_unref(t);
    return AtspiNode(h);
}

QStringList AtspiNode::labelledBy() const
{
    QStringList names;
    if (!a_)
        return names;
    GError* error = nullptr;
    GArray* relations = atspi_accessible_get_relation_set(a_, &error);
    drop(error);
    if (!relations)
        return names;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation* r = g_array_index(relations, AtspiRelation*, i);
        // Each target is adopted by a temporary node, which releases it once its name has been
        // read.
        if (atspi_relation_get_relation_type(r) == ATSPI_RELATION_LABELLED_BY)
            for (gint t = 0; t < atspi_relation_get_n_targets(r); ++t)
                names << AtspiNode(atspi_relation_get_target(r, t)).name();
        // Freeing the array does not release its elements, so every relation is released here,
        // whatever its type.
        g_object_unref(r);
    }
    g_array_free(relations, TRUE);
    return names;
}

bool AtspiNode::focused() const { return hasState(a_, ATSPI_STATE_FOCUSED); }

bool AtspiNode::selected() const { return hasState(a_, ATSPI_STATE_SELECTED); }

double AtspiNode::value() const
{
    AtspiValue* v = a_ ? atspi_accessible_get_value_iface(a_) : nullptr;
    // A slider whose real value is -1 reads the same as an object with no value.
    if (!v)
        return -1;
    GError* error = nullptr;
    const double d = atspi_value_get_current_value(v, &error);
    drop(error);
    g_object_unref(v);
    return d;
}
