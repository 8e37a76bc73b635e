#pragma once
// A printer list for tests: printers with their papers and default paper, the current
// printer, and switches for a driver that cannot be opened, gives no settings, throws,
// or refuses page settings.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PrinterLayer.h"

namespace tessaro::testing {

struct FakePrinter {
    std::string name;
    std::vector<PrinterPaper> papers;
    std::int16_t defaultPaper = 0;
    // What the driver reports as its device name (the name when empty).
    std::string driverName;
    DriverSettings::Status status = DriverSettings::Status::Read;
    bool throws = false;
    bool refusesPageSettings = false;
};

class FakePrinterLayer : public PrinterLayer {
public:
    std::vector<FakePrinter> printers;
    std::string current;
    // Every SetPageSettings call that the current printer took.
    std::vector<std::pair<std::int16_t, std::int16_t>> pageSettings;
    int driverReads = 0;

    std::vector<std::string> PrinterNames() const override {
        std::vector<std::string> names;
        for (const auto& p : printers) names.push_back(p.name);
        return names;
    }
    std::string CurrentPrinterName() const override { return current; }
    bool SelectPrinter(const std::string& deviceName) override {
        if (!Find(deviceName)) return false;
        current = deviceName;
        return true;
    }
    DriverSettings ReadDriverSettings(const std::string& deviceName) const override {
        ++const_cast<FakePrinterLayer*>(this)->driverReads;
        const FakePrinter* p = Find(deviceName);
        DriverSettings s;
        if (!p) return s;
        if (p->throws) throw std::runtime_error("driver failure");
        s.status = p->status;
        s.deviceName = p->driverName.empty() ? p->name : p->driverName;
        s.paperSize = p->defaultPaper;
        return s;
    }
    std::vector<PrinterPaper> Papers(const std::string& deviceName) const override {
        const FakePrinter* p = Find(deviceName);
        return p ? p->papers : std::vector<PrinterPaper>{};
    }
    bool SetPageSettings(std::int16_t orientation, std::int16_t paperSize) override {
        const FakePrinter* p = Find(current);
        if (!p || p->refusesPageSettings) return false;
        pageSettings.emplace_back(orientation, paperSize);
        return true;
    }

    const FakePrinter* Find(const std::string& name) const {
        for (const auto& p : printers)
            if (p.name == name) return &p;
        return nullptr;
    }
};

// Two printers: a laser with A4, A3, Letter (default A4) and a plotter with A3, A2 and
// A1 (custom code 300, default A2). The laser is current.
inline std::shared_ptr<FakePrinterLayer> TwoPrinters() {
    auto layer = std::make_shared<FakePrinterLayer>();
    FakePrinter laser;
    laser.name = "Office Laser";
    laser.papers = {{9, "A4"}, {8, "A3"}, {1, "Letter"}};
    laser.defaultPaper = 9;
    FakePrinter plotter;
    plotter.name = "Big Plotter";
    plotter.papers = {{8, "A3"}, {66, "A2"}, {300, "A1"}};
    plotter.defaultPaper = 66;
    layer->printers = {laser, plotter};
    layer->current = "Office Laser";
    return layer;
}

} // namespace tessaro::testing
