#include "kernel/Points.h"

#include <cmath>
#include <functional>

#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/PointBlocks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TESSARO_POISON(p, n) __asan_poison_memory_region((p), (n))
#define TESSARO_UNPOISON(p, n) __asan_unpoison_memory_region((p), (n))
#else
#define TESSARO_POISON(p, n) ((void)(p), (void)(n))
#define TESSARO_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace tessaro {

// ---- point blocks -----------------------------------------------------------------------

namespace {

// Blocks of points let go by the lists of this thread, kept for the next lists that ask
// for the same room: a development that runs again and again takes its blocks back
// instead of going to the allocator (and the system) for them each time. Bounded in
// number and bytes; beyond that a block is freed.
class PointBlocks {
public:
    static constexpr std::size_t kMaxBlocks = 32;
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    ~PointBlocks() {
        destroyed_ = true;
        for (const Entry& e : free_) {
            TESSARO_UNPOISON(e.memory, e.capacity * sizeof(C3DPoint));
            ::operator delete(e.memory);
        }
    }

    static void* Take(std::size_t capacity) {
        if (!destroyed_) {
            PointBlocks& pool = Instance();
            for (std::size_t i = pool.free_.size(); i-- > 0;) {
                if (pool.free_[i].capacity != capacity) continue;
                void* memory = pool.free_[i].memory;
                pool.bytes_ -= capacity * sizeof(C3DPoint);
                pool.free_[i] = pool.free_.back();
                pool.free_.pop_back();
                TESSARO_UNPOISON(memory, capacity * sizeof(C3DPoint));
                return memory;
            }
        }
        return ::operator new(capacity * sizeof(C3DPoint));
    }

    static void Give(void* memory, std::size_t capacity) noexcept {
        const std::size_t bytes = capacity * sizeof(C3DPoint);
        if (!destroyed_) {
            PointBlocks& pool = Instance();
            if (pool.free_.size() < kMaxBlocks && pool.bytes_ + bytes <= kMaxBytes) {
                TESSARO_POISON(memory, bytes);
                pool.free_.push_back(Entry{memory, capacity});
                pool.bytes_ += bytes;
                return;
            }
        }
        ::operator delete(memory);
    }

    static void ReleaseAll() noexcept {
        if (destroyed_) return;
        PointBlocks& pool = Instance();
        for (const Entry& e : pool.free_) {
            TESSARO_UNPOISON(e.memory, e.capacity * sizeof(C3DPoint));
            ::operator delete(e.memory);
        }
        pool.free_.clear();
        pool.bytes_ = 0;
    }

private:
    struct Entry {
        void* memory;
        std::size_t capacity;
    };
    static PointBlocks& Instance() {
        thread_local PointBlocks pool;
        return pool;
    }
    PointBlocks() { free_.reserve(kMaxBlocks); }

    std::vector<Entry> free_;
    std::size_t bytes_ = 0;
    // Set once this thread's pool is gone: blocks let go later (by objects that outlive
    // it) are simply freed.
    static thread_local bool destroyed_;
};

thread_local bool PointBlocks::destroyed_ = false;

struct BlockRelease {
    std::size_t capacity;
    void operator()(C3DPoint* first) const noexcept { PointBlocks::Give(first, capacity); }
};

// Room of a block that is not given by a reservation: as much again as the list holds,
// from 16 up to 4096 points.
std::size_t GrowthCapacity(std::size_t count, std::size_t atLeast) {
    std::size_t c = count < 16 ? 16 : (count > 4096 ? 4096 : count);
    return c < atLeast ? atLeast : c;
}

}  // namespace

void ReleaseKeptPointBlocks() { PointBlocks::ReleaseAll(); }

void CRefList<C3DPoint>::makeIndex(std::size_t more) {
    if (!run_) return;
    index_.reserve(count_ + more);
    for (std::size_t k = 0; k < count_; ++k) index_.push_back(run_ + k);
    run_ = nullptr;
}

void CRefList<C3DPoint>::grow(std::size_t n, bool exact) {
    const std::size_t capacity = exact ? n : GrowthCapacity(count_, n);
    C3DPoint* first = static_cast<C3DPoint*>(PointBlocks::Take(capacity));
    // Should making the owner fail, the owner's constructor has already given the block
    // back (through BlockRelease); anything that fails later gives it back through b.
    Block b;
    b.points = std::shared_ptr<C3DPoint>(first, BlockRelease{capacity});
    blocks_.reserve(blocks_.size() + 1);
    // Points added into the new block no longer follow the run: the index takes over,
    // with room for the whole block so that adding into it never moves the index.
    if (count_ > 0) {
        makeIndex(capacity);
        index_.reserve(count_ + capacity);
    }
    b.capacity = capacity;
    blocks_.push_back(std::move(b));
    next_ = first;
    end_ = first + capacity;
}

void CRefList<C3DPoint>::Reserve(long long n) {
    if (n <= 0) return;
    const auto wanted = static_cast<std::size_t>(n);
    const std::size_t room = count_ + static_cast<std::size_t>(end_ - next_);
    if (wanted > room) grow(wanted - count_, true);  // a new block takes all that is still to come
}

C3DPoint* CRefList<C3DPoint>::appendRun(std::int32_t n) {
    if (n <= 0) return nullptr;
    const auto count = static_cast<std::size_t>(n);
    if (static_cast<std::size_t>(end_ - next_) < count) grow(count, true);
    C3DPoint* first = next_;
    for (std::size_t k = 0; k < count; ++k) ::new (static_cast<void*>(next_ + k)) C3DPoint();
    if (count_ == 0) run_ = first;
    else if (!run_)
        for (std::size_t k = 0; k < count; ++k) index_.push_back(first + k);
    next_ += count;
    count_ += count;
    return first;
}

CRefList<C3DPoint>::Ptr CRefList<C3DPoint>::ItemPtr(std::int32_t index) const {
    C3DPoint* p = &at(checked(index));
    const std::less<const C3DPoint*> before;
    for (auto b = blocks_.rbegin(); b != blocks_.rend(); ++b) {
        const C3DPoint* first = b->points.get();
        if (!before(p, first) && before(p, first + b->capacity)) return Ptr(b->points, p);
    }
    throw TessaroError(ErrorKind::General, "A point outside its list's blocks");
}

namespace {
// Runs one step of Move or Rotate: a step that fails leaves its part as it was.
template <typename F>
void step(F&& f) {
    try {
        f();
    } catch (const TessaroError&) {
    }
}

}  // namespace

C3DPoint FinitePoint(const C3DPoint& p) {
    Finite(p.x, "point");
    Finite(p.y, "point");
    Finite(p.z, "point");
    return p;
}

C3DPoint CRuleSurf::MovePoint(const C3DPoint& P, const C3DPoint& A, const C3DPoint& B) {
    return FinitePoint(C3DPoint((B.x - A.x) + P.x, (B.y - A.y) + P.y, (B.z - A.z) + P.z, P.Flag));
}

PointsPtr CRuleSurf::MoveList(const PointsPtr& L, const C3DPoint& A, const C3DPoint& B) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    auto out = NewPoints();
    out->Reserve(L->Count());
    for (const C3DPoint& p : *L) out->Add(MovePoint(p, A, B));
    return out;
}

void CRuleSurf::Move(const C3DPoint& A, const C3DPoint& B) {
    for (PointsPtr* l : {&List1, &List2, &List3, &LapList1, &LapList2})
        if (*l) step([&] { *l = MoveList(*l, A, B); });
    if (RefPoint) step([&] { RefPoint = std::make_shared<C3DPoint>(MovePoint(*RefPoint, A, B)); });
}

C3DPoint CRuleSurf::RotatePoint(int axis, const C3DPoint& P, const C3DPoint& C, double angle) {
    C3DPoint R = P;
    double pu, pv, cu, cv;
    switch (axis) {
        case 1: pu = P.y; pv = P.z; cu = C.y; cv = C.z; break;
        case 2: pu = P.x; pv = P.z; cu = C.x; cv = C.z; break;
        case 3: pu = P.x; pv = P.y; cu = C.x; cv = C.y; break;
        default: return R;  // no other axis is defined: the point stays
    }
    const PlanePoint c{cu, cv}, p{pu, pv};
    double r = Distance2D(c, p);
    double a = PlanAngle2D(c, p);
    PlanePoint t = PolarPoint2D(c, a + angle, r);
    switch (axis) {
        case 1: R.y = t.u; R.z = t.v; break;
        case 2: R.x = t.u; R.z = t.v; break;
        default: R.x = t.u; R.y = t.v; break;
    }
    return FinitePoint(R);
}

PointsPtr* CRuleSurf::ListByNumber(int listNumber) {
    switch (listNumber) {
        case 1: return &List1;
        case 2: return &List2;
        case 3: return &List3;
        case 4: return &LapList1;
        case 5: return &LapList2;
        default: return nullptr;
    }
}

void CRuleSurf::RotateList(int listNumber, int axis, const C3DPoint& C, double angle) {
    PointsPtr* l = ListByNumber(listNumber);
    if (!l || !*l) return;
    step([&] {
        auto out = NewPoints();
        out->Reserve((*l)->Count());
        for (const C3DPoint& p : **l) out->Add(RotatePoint(axis, p, C, angle));
        *l = out;
    });
}

void CRuleSurf::Rotate(int axis, const C3DPoint& C, double angle) {
    for (int n = 1; n <= 5; ++n) RotateList(n, axis, C, angle);
    if (RefPoint) step([&] { RefPoint = std::make_shared<C3DPoint>(RotatePoint(axis, *RefPoint, C, angle)); });
}

CRuleSurf& CRuleSurfs::Add(const CRuleSurf& s) {
    auto n = NewSurf();
    n->List1 = s.List1;
    n->List2 = s.List2;
    n->List3 = s.List3;
    n->LapList1 = s.LapList1;
    n->LapList2 = s.LapList2;
    n->RefPoint = s.RefPoint;
    n->RefPointDisplay = s.RefPointDisplay;
    return append(n);
}

CRuleSurf& CRuleSurfs::Add(const std::shared_ptr<CRuleSurf>& s) {
    if (!s) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return Add(*s);
}

} // namespace tessaro
