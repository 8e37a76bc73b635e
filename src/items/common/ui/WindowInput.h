#pragma once
// The boxes, pages and settings of an item window as its Qt-free reading
// (items/<group>/*Params.h) takes them.

#include <deque>
#include <memory>
#include <optional>

#include "items/common/WindowParams.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

// Holds the widget adapters for the duration of one reading.
class WindowInput {
public:
    // withPages: the checks may switch between Picture1(Dtype) and pboxMore(Dtype).
    WindowInput(frmItem& window, std::int16_t dtype, bool withPages);
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    const ParameterInput& Input() const { return input_; }

private:
    std::deque<WidgetEntryBox> boxes_;
    std::optional<WidgetDiagramPage> front_;
    std::optional<WidgetDiagramPage> plan_;
    ParameterInput input_;
};

} // namespace tessaro
