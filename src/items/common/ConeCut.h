#pragma once
// Where a cone's generators meet cutting planes z = h - x*tan(phi): the point of the
// generator at the distance ApexToCutDistance gives from the apex, worked out as that
// procedure works it out. The terms that do not change along an edge (the cone's and the
// plane's sines and cosines) are taken once, and those of one azimuth once for all its
// points: the points are the same to the last bit.

#include <cmath>
#include <cstdint>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Points.h"

namespace tessaro {

class ConeCutter {
public:
    // A cone of apex height H over a base of radius R, its half angle coneAngle.
    ConeCutter(double H, double R, double coneAngle)
        : H_(H), R_(R), sinCone_(std::sin(coneAngle)), cosCone_(std::cos(coneAngle)) {}

    // The plane z = h - x*tan(phi).
    struct Plane {
        double h, gamma, sinGamma;
    };
    static Plane PlaneOf(double phi, double h) {
        const double gamma = phi + HALF_PI;
        return Plane{h, gamma, std::sin(gamma)};
    }

    // The generator at azimuth a.
    struct Azimuth {
        double a, c, s, beta, cosBeta;
    };
    Azimuth At(double a) const {
        const double c = std::cos(a);
        const double beta = std::atan(Div(c * R_, H_));
        return Azimuth{a, c, std::sin(a), beta, std::cos(beta)};
    }

    // The point where generator z meets plane q, with the flag; raises where
    // ApexToCutDistance and GeneratorPoint raise.
    C3DPoint Cut(const Azimuth& z, const Plane& q, std::int16_t flag) const {
        const double delta = PI - (q.gamma + z.beta);
        const double t = Div((H_ - q.h) * q.sinGamma, std::sin(delta));
        const double d = Div(z.cosBeta * t, cosCone_);
        const double rho = sinCone_ * d;
        return FinitePoint(C3DPoint(z.c * rho, z.s * rho, H_ - cosCone_ * d, flag));
    }

private:
    double H_, R_, sinCone_, cosCone_;
};

} // namespace tessaro
