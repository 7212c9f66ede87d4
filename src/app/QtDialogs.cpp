#include "app/QtDialogs.h"

#include "quiz/FramePlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QUrl>

namespace {

// A message box that can always be closed, by its close button or Escape,
// also when none of its buttons is one that closing stands for (Yes and
// Retry, say): it then ends with no button pressed.
class ClosableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        QMessageBox::closeEvent(e);
        if (!e->isAccepted() && !clickedButton()) {
            QDialog::closeEvent(e);  // rejects the box
            if (!isVisible())
                e->accept();
        }
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        QMessageBox::keyPressEvent(e);
        if (e->matches(QKeySequence::Cancel) && isVisible() && !clickedButton())
            reject();
    }
};

}

int QtDialogs::message(const Message& m)
{
    ClosableMessageBox box(owner_);
    switch (m.kind) {
    case Kind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case Kind::Information: box.setIcon(QMessageBox::Information); break;
    case Kind::Warning: box.setIcon(QMessageBox::Warning); break;
    case Kind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case Kind::Error: box.setIcon(QMessageBox::Critical); break;
    }
    box.setWindowTitle(m.caption.isEmpty() ? QApplication::applicationDisplayName() : m.caption);
    box.setText(m.text);
    const std::pair<int, QMessageBox::StandardButton> map[] = {
        {Yes, QMessageBox::Yes}, {No, QMessageBox::No}, {Ok, QMessageBox::Ok},
        {Retry, QMessageBox::Retry}, {Cancel, QMessageBox::Cancel},
    };
    for (const auto& [ours, theirs] : map)
        if (m.buttons & ours)
            box.addButton(theirs);
    if (m.position)
        new FramePlacement(&box, *m.position);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& [ours, theirs] : map)
        if (pressed == theirs)
            return ours;
    return NoButton;
}

std::optional<QString> QtDialogs::input(const Input& in)
{
    QInputDialog dialog(owner_);
    dialog.setWindowTitle(in.caption);
    dialog.setLabelText(in.prompt);
    dialog.setTextValue(in.text);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(255);
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

namespace {

// The side bar names a folder by its own name ("ChordQuests" twice, for the
// course and for one's own sets); give each place its name in words, again
// whenever the side bar refreshes its entries.
void nameSidebarPlaces(QFileDialog& dialog, const QList<Dialogs::Place>& places)
{
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model())
        return;
    QAbstractItemModel* model = sidebar->model();
    auto apply = [model, places] {
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex entry = model->index(r, 0);
            const QString folder = QDir::cleanPath(entry.data(Qt::UserRole + 1).toUrl().toLocalFile());
            for (const Dialogs::Place& place : places)
                if (!folder.isEmpty() && folder == QDir::cleanPath(place.folder)
                    && entry.data(Qt::DisplayRole).toString() != place.name)
                    model->setData(entry, place.name, Qt::DisplayRole);
        }
    };
    apply();
    QObject::connect(model, &QAbstractItemModel::dataChanged, sidebar, apply);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, sidebar, apply);
}

// The dialog's filter, folder and offered name; the chosen path on OK.
std::optional<QString> runFileDialog(QFileDialog& dialog, const QString& filter, const QString& folder,
                                     const QString& name)
{
    dialog.setNameFilter(filter);
    dialog.setDirectory(folder);
    if (!name.isEmpty())
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}

std::optional<QString> QtDialogs::openFile(const OpenFile& f)
{
    QFileDialog dialog(owner_);
    if (!f.places.isEmpty()) {
        // The toolkit's own dialog: the desktop's may not take our places.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // Ours, then the home folder and the computer; set whole, so that
        // places the dialog kept from earlier runs do not pile up.
        QList<QUrl> urls;
        for (const Place& place : f.places)
            urls << QUrl::fromLocalFile(place.folder);
        urls << QUrl::fromLocalFile(QDir::homePath()) << QUrl(QStringLiteral("file:"));
        dialog.setSidebarUrls(urls);
        nameSidebarPlaces(dialog, f.places);
    }
    dialog.setFileMode(QFileDialog::AnyFile);  // a typed name need not exist
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    return runFileDialog(dialog, f.filter, f.initialFolder, f.currentFile);
}

std::optional<QString> QtDialogs::saveFile(const SaveFile& f)
{
    QFileDialog dialog(owner_, f.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog, f.filter, f.initialFolder, f.currentFile);
}

void QtDialogs::showModal(QDialog& window) { window.exec(); }
