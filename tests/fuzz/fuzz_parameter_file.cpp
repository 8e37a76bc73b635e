// Parameter files: any file loads without a crash or ends in the program's one error type;
// a file that loads, saved and loaded again, gives the same state (the same file text).

#include <cstdint>
#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "FuzzWindow.h"
#include "io/TsrFile.h"
#include "kernel/CodePage.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

using namespace tessaro;
using tessaro::fuzz::PropertyFailed;

namespace {

// Loads the file at `path` into `window`; the loaded object, or nullptr when the load
// failed with the program's error.
std::unique_ptr<CTsrFile> Load(const std::string& path, fuzz::FuzzWindow& window) {
    auto file = std::make_unique<CTsrFile>();
    file->FileName = path;
    file->FormName = &window;
    try {
        file->LoadFile();
    } catch (const TessaroError&) {
        return nullptr;
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::ScratchFile("item.Tsr");
    gAppTitle = "Tessaro Development";
    fuzz::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
    ScopedScriptedMessages boxes;

    fuzz::FuzzWindow window;
    auto first = Load(path, window);
    if (!first) return 0;
    const std::string saved = first->FileText();

    fuzz::WriteBytes(path, Utf8ToCp1252(saved));  // as SaveFile writes it
    fuzz::FuzzWindow again;
    auto second = Load(path, again);
    if (!second) PropertyFailed("a saved file does not load:\n" + saved);
    const std::string resaved = second->FileText();
    if (resaved != saved) PropertyFailed("saved and loaded again, the state differs:\n" + saved + "---\n" + resaved);
    return 0;
}
