/*
 * Exercises the record types and their lists. Default records start zeroed or empty. The view,
 * dimension and label lists store their own copies under 1-based indexes, and Add and Item return
 * the stored entry. The lists throw TessaroError on out-of-range indexes and null pointers, and
 * Remove shifts later entries down. A nearest point holds shared references, and AddLabelText
 * appends a copy through a list pointer or a reference.
 */
#include <gtest/gtest.h>

#include "kernel/Records.h"

using namespace tessaro;

TEST(Records, NewRecordsAreEmpty) {
    CViewPoint v;
    EXPECT_EQ(v.AroundZ, 0);
    EXPECT_EQ(v.FromXY, 0);
    EXPECT_EQ(v.PanX, 0);
    EXPECT_EQ(v.PanY, 0);
    EXPECT_EQ(v.ZoomFactor, 0);
    EXPECT_FALSE(v.Patternview);
    CNearestPoint n;
    EXPECT_FALSE(n.TruePoint);
    EXPECT_FALSE(n.ScreenPoint);
    EXPECT_EQ(n.surfaceNo + n.PointNo + n.ListNo, 0);
    CDimension d;
    EXPECT_EQ(d.PointNo1 + d.PointNo2 + d.ListNo1 + d.ListNo2 + d.SurfaceNo1 + d.SurfaceNo2, 0);
    EXPECT_TRUE(CLabel{}.LabelString.empty());
}

TEST(Records, ViewHistoryKeepsItsOwnCopies) {
    auto views = NewViewList();
    CViewPoint v{0.5, 0.25, 1, 2, 3, false};
    views->Add(v);
    // Item(Count()) is the newest entry, here the view with ZoomFactor 3. Add stores a copy of it
    // as entry 2 and returns that stored copy, so setting 9 through the reference leaves entry 1
    // at 3.
    CViewPoint& second = views->Add(views->Item(views->Count()));  // a new entry from the current view
    second.ZoomFactor = 9;
    EXPECT_EQ(views->Item(1).ZoomFactor, 3);  // the previous entry is unchanged
    EXPECT_EQ(views->Item(2).ZoomFactor, 9);  // Add returned the stored entry
    v.PanX = 77;
    EXPECT_EQ(views->Item(1).PanX, 1);        // the given view is not stored
    views->Item(1).Patternview = true;        // Item gives the stored entry
    EXPECT_TRUE(views->Item(1).Patternview);
    EXPECT_EQ(views->Item(1).AroundZ, 0.5);
    EXPECT_EQ(views->Item(1).FromXY, 0.25);
    EXPECT_EQ(views->Item(1).PanY, 2);

    CViewPoint third;
    third.ZoomFactor = 30;
    // Added as a shared pointer it becomes entry 3. Removing index Count() drops that newest entry
    // and leaves entry 2, ZoomFactor 9, as the last.
    views->Add(std::make_shared<CViewPoint>(third));
    EXPECT_EQ(views->Item(views->Count()).ZoomFactor, 30);
    views->Remove(views->Count());
    EXPECT_EQ(views->Count(), 2);
    EXPECT_EQ(views->Item(views->Count()).ZoomFactor, 9);  // the second is current again
}

TEST(Records, ListsRejectBadIndexesAndAbsentElements) {
    CViewList views;
    CDimensions dims;
    CLabels labels;
    views.Add(CViewPoint{});
    dims.Add(CDimension{});
    labels.Add(CLabel{"a"});
    // With one entry in each list only index 1 is valid, so 0, one past the end and a negative
    // index all throw.
    for (int bad : {0, 2, -3}) {
        EXPECT_THROW(views.Item(bad), TessaroError);
        EXPECT_THROW(dims.Remove(bad), TessaroError);
        EXPECT_THROW(labels.Item(bad), TessaroError);
    }
    EXPECT_EQ(views.Count() + dims.Count() + labels.Count(), 3);
    // A null pointer throws without adding anything, so the total stays 3.
    EXPECT_THROW(views.Add(ViewPointPtr{}), TessaroError);
    EXPECT_THROW(dims.Add(DimensionPtr{}), TessaroError);
    EXPECT_THROW(labels.Add(LabelPtr{}), TessaroError);
    EXPECT_EQ(views.Count() + dims.Count() + labels.Count(), 3);
}

TEST(Records, DimensionsCopyAllSixIndexes) {
    CDimensions dims;
    CDimension d;
    d.PointNo1 = 0;
    // The checks below show that RefPoint compares equal to 0 and ExtentsCorners to 5.
    d.ListNo1 = ListCode::RefPoint;  // the surface's reference point
    d.SurfaceNo1 = 2;
    d.PointNo2 = 7;
    d.ListNo2 = ListCode::ExtentsCorners;
    d.SurfaceNo2 = 1;
    dims.Add(d);
    // Changing d after the first Add leaves that stored entry with PointNo2 7.
    d.PointNo2 = 1;
    dims.Add(d);
    const CDimension& s = dims.Item(1);
    EXPECT_EQ(s.PointNo1, 0);
    EXPECT_EQ(s.ListNo1, 0);
    EXPECT_EQ(s.SurfaceNo1, 2);
    EXPECT_EQ(s.PointNo2, 7);
    EXPECT_EQ(s.ListNo2, 5);
    EXPECT_EQ(s.SurfaceNo2, 1);
    dims.Remove(1);
    EXPECT_EQ(dims.Item(1).PointNo2, 1);  // later ones move down
    int n = 0;
    for (const CDimension& e : dims) n += e.PointNo2;
    EXPECT_EQ(n, 1);
}

TEST(Records, NearestPointKeepsTheReferencesGiven) {
    auto truePoint = std::make_shared<C3DPoint>(1, 2, 3);
    CNearestPoint n;
    n.TruePoint = truePoint;
    n.ScreenPoint = std::make_shared<C3DPoint>(10, 20, 0);
    n.surfaceNo = 3;
    n.ListNo = ListCode::List2;
    n.PointNo = 4;
    // The record shares the point object, so the change shows through TruePoint.
    truePoint->x = 5;
    EXPECT_EQ(n.TruePoint->x, 5);
    EXPECT_EQ(n.TruePoint, truePoint);
}

TEST(Records, AddLabelTextAppendsACopy) {
    auto labels = NewLabels();
    std::string text = "Cone 1";
    AddLabelText(text, labels);
    // AddLabelText takes a list reference as well as a pointer, and reassigning text afterwards
    // leaves the stored string as it was.
    AddLabelText("", *labels);  // an empty line still counts
    text = "changed";
    ASSERT_EQ(labels->Count(), 2);
    EXPECT_EQ(labels->Item(1).LabelString, "Cone 1");
    EXPECT_EQ(labels->Item(2).LabelString, "");
    EXPECT_THROW(AddLabelText("x", LabelsPtr{}), TessaroError);
}
