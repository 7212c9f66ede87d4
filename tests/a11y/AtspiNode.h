#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

typedef struct _AtspiAccessible AtspiAccessible;

// One object of another program as a screen reader reads it over the
// accessibility bus (libatspi), with what the tests ask of it. Every read
// goes to the program afresh (no caching), so a changed caption or cell
// is seen at once.
class AtspiNode {
public:
    AtspiNode() = default;
    explicit AtspiNode(AtspiAccessible* adopted) : a_(adopted) {}
    AtspiNode(const AtspiNode& other);
    AtspiNode& operator=(const AtspiNode& other);
    ~AtspiNode();

    // Connects to the accessibility bus; false (with the reason) when that
    // fails. Once per process.
    static bool connect(QString* reason);
    // The top object of the program with the given process id, or a null
    // node when it has not shown up on the bus.
    static AtspiNode application(qint64 pid);

    bool isNull() const { return a_ == nullptr; }
    QString name() const;
    QString description() const;
    QString roleName() const;
    bool isPushButton() const;
    bool isTable() const;
    bool isText() const;
    bool isWindow() const;     // a frame, dialog or alert
    bool showing() const;
    bool enabled() const;
    bool isDefault() const;

    std::vector<AtspiNode> children() const;
    // Depth first, this object included.
    void walk(const std::function<void(const AtspiNode&)>& visit) const;
    // The first object below this one (or this one) that the test accepts.
    AtspiNode find(const std::function<bool(const AtspiNode&)>& accept) const;

    QStringList actions() const;
    // Runs the named action; false when the object has none of that name.
    bool doAction(const QString& action) const;
    // The same without waiting for the program's answer: for an action
    // that opens a modal window, which the program answers only once it
    // closes.
    bool startAction(const QString& action) const;
    // The key that runs the named action, as the program gives it.
    QString keyBinding(const QString& action) const;

    // The whole text of a text object.
    QString text() const;

    // Table reading: its size and the names and descriptions of its cells.
    int rows() const;
    int columns() const;
    AtspiNode cell(int row, int column) const;
    // The header a table gives for a column (what a screen reader says
    // with a cell of it).
    AtspiNode columnHeader(int column) const;
    bool focused() const;
    bool selected() const;
    // The names of the objects that label this one (a combo box's label).
    QStringList labelledBy() const;

    // The value of a value object (a slider).
    double value() const;

private:
    AtspiAccessible* a_ = nullptr;
};
