#pragma once
// A breech: three, four or five round pipes of one radius and one length whose axes lie in
// the x-z plane and meet at the junction J = (0, 0, PipeLength1). Each pipe is mitred
// against its two neighbours by two planes through J, so that the pipes close the full
// turn about J. Pipe 1 hangs straight down from J; pipe k + 1 follows pipe k by
// PipeAngle<k> (turning +x towards +z about the y axis through J); the last angle, from the
// last pipe back to pipe 1, is the rest of the full turn and is written back by both
// operations (PipeAngle3, 4 or 5 for 3, 4 or 5 pipes).
//
// Every pipe is cut from one CRightCylinder with its two-plane top (Dtype 3): the side
// x > 0 faces the next pipe, the side x < 0 the previous one; the ridge lies at x = 0,
// z = PipeLength1. The patterns are the stretch-outs of the pipes in their own frames,
// laid out by Miscellaneous: 1 side by side along x, 2 stacked along y, KerfSpacing apart;
// any other value leaves every piece at the origin.
//
// The class checks nothing (the window does); a pipe that cannot be built or developed
// raises TessaroError and the previous lists stay.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CBreech : public CItem {
public:
    // Handed to every developed piece.
    double Thickness = 0;
    std::int16_t TemplateType = 0;
    // Gap between neighbouring pattern pieces.
    double KerfSpacing = 0;
    // Length of every pipe along its axis, from its open end to the junction.
    double PipeLength1 = 0;
    // Angles between the axes of pipes 1-2, 2-3, 3-4, 4-5 and 5-1 (radians); the closing
    // one is computed.
    double PipeAngle1 = 0;
    double PipeAngle2 = 0;
    double PipeAngle3 = 0;
    double PipeAngle4 = 0;
    double PipeAngle5 = 0;
    // 0, 1, 2: three, four, five pipes.
    std::int16_t Dtype = 0;
    // Pipe radius (mean line).
    double BaseRad = 0;

    // ModelSurfaceList: the pipes in place, in pipe order.
    void ConstructModel() override;
    // PatternSurfaceList: the developed pipes, in pipe order, laid out by Miscellaneous.
    void DevelopModel() override;

    // The number of pipes of the current Dtype.
    int PipeCount() const;

private:
    // Writes the closing angle (the rest of the full turn) into its member.
    void ClosingAngle();
    double Angle(int k) const;
    static double PatternMaxY(const CRuleSurf& surface);
};

} // namespace tessaro
