/*
 * A fixed table of 39 catalogue entries, in the field order CatalogueEntry declares, with lookups
 * by name and by cell. Each entry's first value equals its position in the table. The fourth
 * values also run over 0 to 38 once each, and the cell table is their inverse, so the two must be
 * changed together.
 */
#include "settings/ItemCatalogue.h"

namespace tessaro {

const std::array<CatalogueEntry, kCatalogueSize>& ItemCatalogue() {
    // Built once on first call and returned by reference; every caller sees the same array.
    static const std::array<CatalogueEntry, kCatalogueSize> table = {{
        {0, "Right Cone", "frmRightCone1", 0, false, "right_cone"},
        {1, "Segmented Bend", "frmSegBendParallel", 20, false, "segmented_bend"},
        {2, "Right Cylinder", "frmRightCylinder", 4, false, "right_cylinder"},
        {3, "Branch", "frmBranch", 23, false, "branch"},
        {4, "Rectangle (Radius) to Round", "frmRectRound2", 7, false, "rect_radius_round"},
        {5, "Pipe to Cone", "frmPipeToCone", 28, false, "pipe_to_cone"},
        {6, "Rectangle to Rectangle", "frmRectToRect", 9, false, "rect_to_rect"},
        {7, "Offset Cone", "frmOffsetCone", 2, false, "offset_cone"},
        {8, "Truncated Right Cone", "frmRightCone2", 1, false, "truncated_cone"},
        {9, "Breech", "frmBreech", 24, false, "breech"},
        {10, "Reducing Breech", "frmBreechReducing", 25, false, "reducing_breech"},
        {11, "Offset Cylinder", "frmOffsetCylinder", 5, false, "offset_cylinder"},
        {12, "Pyramid", "frmPyramid", 13, false, "pyramid"},
        {13, "Reducing Elbow", "frmElbowReducing", 19, false, "reducing_elbow"},
        {14, "Round to Round", "frmRoundToRound", 3, false, "round_to_round"},
        {15, "Auger", "frmAuger", 30, false, "auger"},
        {16, "Rectangle to Ellipse", "frmRectEllipse", 8, false, "rect_ellipse"},
        {17, "Prism", "frmPrism", 14, false, "prism"},
        {18, "Elbow", "frmElbow", 15, false, "elbow"},
        {19, "Rectangle to Round", "frmRectRound1", 6, false, "rect_round"},
        {20, "Tapered Bend", "FrmSegBendTapered", 22, false, "tapered_bend"},
        {21, "Cone to Pipe Elbow", "frmElbowPipeCone1", 18, false, "cone_pipe_elbow"},
        {22, "Pipe to Cone Elbow", "frmElbowPipeCone2", 17, false, "pipe_cone_elbow"},
        {23, "Cyclone (Cylinder)", "frmCyclone1", 29, false, "cyclone_cylinder"},
        {24, "Cyclone (Cone)", "frmCyclone2", 35, false, "cyclone_cone"},
        {25, "Rectangle to Rectangle (folded)", "frmRectToRectRad", 10, false, "rect_rect_folded"},
        {26, "Oval to Oval", "frmOvalToOval", 11, false, "oval_to_oval"},
        {27, "Oval Segmented Bend", "frmSegBendOval", 21, false, "oval_segmented_bend"},
        {28, "Oval Right Cylinder", "frmOvalRightCylinder", 12, false, "oval_cylinder"},
        {29, "Oval Elbow", "frmElbowOval", 16, false, "oval_elbow"},
        {30, "Reducing Breech - Two Piece - Angle Top", "frmBreechTwoPieceAngleTop", 26, false, "breech_angle_top"},
        {31, "Reducing Breech - Two Piece - Parallel Top", "frmBreechTwoPieceParallelTop", 27, false,
         "breech_parallel_top"},
        {32, "Imported Mesh", "frmImportMesh", 31, false, "imported_mesh"},
        {33, "Elliptical Hole", "frmEllipticalHole", 32, false, "elliptical_hole"},
        {34, "Pipe to Bend", "frmPipeToBend", 33, false, "pipe_to_bend"},
        {35, "Mitre Elbow", "frmMitreElbow", 36, true, "mitre_elbow"},
        {36, "Rectangular Tee", "frmRectTee", 37, true, "rect_tee"},
        {37, "Bends", "frmBends", 34, true, "bends"},
        {38, "Tavlin Mitre", "frmTavlinMitre", 38, true, "tavlin_mitre"},
    }};
    return table;
}

// The first entry whose name matches exactly, case-sensitive, is returned as a copy; an unknown or
// empty name gives nullopt.
std::optional<CatalogueEntry> FindCatalogueItem(std::string_view name) {
    for (const auto& e : ItemCatalogue())
        if (name == e.name) return e;
    return std::nullopt;
}

int CatalogueIndexOfCell(int cell) {
    // Holds each index 0 to 38 once. Each cell maps to the entry whose fourth listed value equals
    // that cell: cell 1 gives entry 8 ("Truncated Right Cone", fourth value 1), and cell 20 gives
    // entry 1 ("Segmented Bend", fourth value 20).
    static constexpr int order[kCatalogueSize] = {0,  8,  7,  14, 2,  11, 19, 4,  16, 6,  25, 26, 28,
                                                  12, 17, 18, 29, 22, 21, 13, 1,  27, 20, 3,  9,  10,
                                                  30, 31, 5,  23, 15, 32, 33, 34, 37, 24, 35, 36, 38};
    // Cells outside 0 to kCatalogueSize - 1 give -1 instead of reading past the table.
    if (cell < 0 || cell >= kCatalogueSize) return -1;
    return order[cell];
}

} // namespace tessaro
