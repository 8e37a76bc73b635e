/*
 * Appends label lines: each call wraps the text in a local CLabel, and CLabels.Add stores its own
 * copy.
 */
#include "kernel/Records.h"

namespace tessaro {

void AddLabelText(const std::string& text, CLabels& labels) {
    CLabel line;
    line.LabelString = text;
    labels.Add(line);
}

void AddLabelText(const std::string& text, const LabelsPtr& labels) {
    // An absent list is rejected here, before dereferencing.
    if (!labels) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    AddLabelText(text, *labels);
}

} // namespace tessaro
