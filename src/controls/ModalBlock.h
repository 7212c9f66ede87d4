#pragma once

class QWidget;

// Whether a modal box stands in front of a control's window. The toolkit
// keeps the mouse and the keys from such a window, but a screen reader's
// actions reach its controls directly; they must do nothing there as well.
namespace ModalBlock {

// True while the active modal box is neither the control's window nor one
// of the windows it owns, and blocks that window: an application-modal box
// blocks every other window, a window-modal one the windows it stands on.
bool blocks(const QWidget* control);

}
