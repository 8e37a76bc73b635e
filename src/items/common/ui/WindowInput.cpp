/*
 * Wraps each of the window's parameter boxes in boxes_ and answers input_.box by index through
 * at(), which throws when the index is out of range. The pages are wrapped only when withPages is
 * set and both Picture1 and pboxMore hold a widget at index dtype; a negative dtype casts to a
 * huge index and gets no pages.
 */
#include "items/common/ui/WindowInput.h"

#include <QLabel>

namespace tessaro {

WindowInput::WindowInput(frmItem& window, std::int16_t dtype, bool withPages) {
    for (QLineEdit* box : window.txtParameter) boxes_.emplace_back(*box);
    input_.box = [this](int i) -> EntryBox& { return boxes_.at(static_cast<size_t>(i)); };
    input_.settings = window.PatternSettings().get();
    input_.category = window.Category();
    input_.dtype = dtype;
    const auto type = static_cast<size_t>(dtype);
    if (withPages && type < window.Picture1.size() && type < window.pboxMore.size() && window.Picture1[type] &&
        window.pboxMore[type]) {
        front_.emplace(*window.Picture1[type]);
        plan_.emplace(*window.pboxMore[type]);
        input_.front = &*front_;
        input_.plan = &*plan_;
    }
}

} // namespace tessaro
