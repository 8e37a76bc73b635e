#pragma once
// The item picture menu: one thumbnail per pictured catalogue item. A click puts the
// item name into lblCategory and closes the menu; closing it otherwise leaves "Label1",
// which names no item.

#include <QDialog>
#include <QLabel>
#include <array>
#include <string>

#include "settings/ItemCatalogue.h"

class QScrollBar;

namespace tessaro {

class Thumbnail : public QLabel {
    Q_OBJECT
public:
    Thumbnail(int index, QWidget* parent);
    int Index() const { return index_; }

signals:
    void Clicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

class frmCategoryMenu : public QDialog {
    Q_OBJECT
public:
    explicit frmCategoryMenu(QWidget* parent = nullptr);

    // The text of lblCategory after the menu closed: an item name, or "Label1".
    std::string ItemName() const;
    // What a click on thumbnail i does.
    void Choose(int index);
    // Lays the thumbnails out for the current size, rows from `scrollValue` on.
    void Arrange(int scrollValue = 0);
    int Columns() const { return cols_; }

    std::array<Thumbnail*, kCatalogueSize> Picture1{};
    QScrollBar* VScroll1 = nullptr;
    QLabel* lblCategory = nullptr;

    static constexpr int kHelpContextId = 2050;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int cols_ = 1;
};

} // namespace tessaro
