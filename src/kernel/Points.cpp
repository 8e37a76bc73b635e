#include "kernel/Points.h"

#include <cmath>
#include <functional>

#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"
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

namespace gi = geometry_inline;

// ---- point blocks -----------------------------------------------------------------------

namespace {

// The bytes of a block of `capacity` points with its header.
std::size_t BlockBytes(std::size_t capacity) { return sizeof(detail::PointBlock) + capacity * sizeof(C3DPoint); }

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
            TESSARO_UNPOISON(e.memory, BlockBytes(e.capacity));
            ::operator delete(e.memory);
        }
    }

    static void* Take(std::size_t capacity) {
        if (!destroyed_) {
            PointBlocks& pool = Instance();
            for (std::size_t i = pool.free_.size(); i-- > 0;) {
                if (pool.free_[i].capacity != capacity) continue;
                void* memory = pool.free_[i].memory;
                pool.bytes_ -= BlockBytes(capacity);
                pool.free_[i] = pool.free_.back();
                pool.free_.pop_back();
                TESSARO_UNPOISON(memory, BlockBytes(capacity));
                return memory;
            }
        }
        return ::operator new(BlockBytes(capacity));
    }

    static void Give(void* memory, std::size_t capacity) noexcept {
        const std::size_t bytes = BlockBytes(capacity);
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
            TESSARO_UNPOISON(e.memory, BlockBytes(e.capacity));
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

// Room of a block that is not given by a reservation: as much again as the list holds,
// from 16 up to 4096 points.
std::size_t GrowthCapacity(std::size_t count, std::size_t atLeast) {
    std::size_t c = count < 16 ? 16 : (count > 4096 ? 4096 : count);
    return c < atLeast ? atLeast : c;
}

// The most points a list can count.
constexpr std::size_t kMaxListPoints = 0x7fffffff;

// A new block for `capacity` points, with one owner.
detail::BlockRef NewBlock(std::size_t capacity) {
    void* memory = PointBlocks::Take(capacity);
    return detail::BlockRef(::new (memory) detail::PointBlock{{1}, capacity});
}

// The owning pointer to p in b: the block lives while the pointer does.
CRefList<C3DPoint>::Ptr SharePoint(detail::PointBlock* b, C3DPoint* p) {
    struct Release {
        detail::PointBlock* block;
        void operator()(C3DPoint*) const noexcept { detail::ReleasePointBlock(block); }
    };
    b->owners.fetch_add(1, std::memory_order_relaxed);
    return CRefList<C3DPoint>::Ptr(p, Release{b});  // lets the block go again should this fail
}

}  // namespace

void ReleaseKeptPointBlocks() { PointBlocks::ReleaseAll(); }

bool detail::PointBlock::holds(const C3DPoint* p) noexcept {
    const std::less<const C3DPoint*> before;
    return !before(p, points()) && before(p, points() + capacity);
}

void detail::ReleasePointBlock(PointBlock* b) noexcept {
    if (!b || b->owners.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    const std::size_t capacity = b->capacity;
    b->~PointBlock();
    PointBlocks::Give(b, capacity);
}

CRefList<C3DPoint>::CRefList(const CRefList& other) : block_(other.block_), count_(other.count_) {
    // The free room of the shared blocks stays with the list that made them.
    if (other.spread_) {
        spread_ = std::make_unique<Spread>();
        spread_->index = other.spread_->index;
        spread_->blocks = other.spread_->blocks;
    }
}

CRefList<C3DPoint>::~CRefList() = default;

void CRefList<C3DPoint>::spread(std::size_t more) {
    if (spread_) return;
    auto s = std::make_unique<Spread>();
    s->index.reserve(count_ + more);
    C3DPoint* p = first();
    for (std::size_t k = 0; k < count_; ++k) s->index.push_back(p + k);
    if (block_) s->blocks.push_back(std::move(block_));
    if (room_ != 0) {
        s->next = p + count_;
        s->end = s->next + room_;
    }
    room_ = 0;
    spread_ = std::move(s);
}

void CRefList<C3DPoint>::grow(std::size_t n, bool exact) {
    if (n > kMaxListPoints - count_) throw TessaroError(ErrorKind::Overflow, "Overflow");
    std::size_t capacity = exact ? n : GrowthCapacity(count_, n);
    if (capacity > kMaxListPoints - count_) capacity = kMaxListPoints - count_;
    detail::BlockRef b = NewBlock(capacity);
    if (!spread_ && count_ == 0) {
        // Nothing kept yet: the new block simply takes the old one's place.
        block_ = std::move(b);
        room_ = static_cast<std::uint32_t>(capacity);
        return;
    }
    // Points added into the new block no longer follow the first ones: the index takes
    // over, with room for the whole block so that adding into it never moves the index.
    spread(capacity);
    spread_->index.reserve(count_ + capacity);
    spread_->blocks.reserve(spread_->blocks.size() + 1);
    spread_->next = b->points();
    spread_->end = spread_->next + capacity;
    spread_->blocks.push_back(std::move(b));
}

C3DPoint& CRefList<C3DPoint>::appendElsewhere(const C3DPoint& p) {
    if (!spread_ || spread_->next == spread_->end) grow(1, false);
    if (!spread_) return append(p);  // a first block: room_ is set
    C3DPoint* q = ::new (static_cast<void*>(spread_->next)) C3DPoint(p);
    ++spread_->next;
    spread_->index.push_back(q);
    ++count_;
    return *q;
}

void CRefList<C3DPoint>::Reserve(long long n) {
    if (n <= 0) return;
    if (static_cast<unsigned long long>(n) > kMaxListPoints) throw TessaroError(ErrorKind::Overflow, "Overflow");
    const auto wanted = static_cast<std::size_t>(n);
    const std::size_t free = spread_ ? static_cast<std::size_t>(spread_->end - spread_->next) : room_;
    if (wanted > count_ + free) grow(wanted - count_, true);  // a new block takes all that is still to come
}

C3DPoint* CRefList<C3DPoint>::runRoom(std::size_t n) {
    const std::size_t free = spread_ ? static_cast<std::size_t>(spread_->end - spread_->next) : room_;
    if (free < n) grow(n, true);
    return spread_ ? spread_->next : block_.points() + count_;
}

void CRefList<C3DPoint>::takeRun(C3DPoint* run, std::size_t n) {
    if (spread_) {
        for (std::size_t k = 0; k < n; ++k) spread_->index.push_back(run + k);
        spread_->next += n;
    } else {
        room_ -= static_cast<std::uint32_t>(n);
    }
    count_ += static_cast<std::uint32_t>(n);
}

C3DPoint* CRefList<C3DPoint>::appendRun(std::int32_t n) {
    if (n <= 0) return nullptr;
    const auto count = static_cast<std::size_t>(n);
    C3DPoint* const run = runRoom(count);
    for (std::size_t k = 0; k < count; ++k) ::new (static_cast<void*>(run + k)) C3DPoint();
    takeRun(run, count);
    return run;
}

void CRefList<C3DPoint>::Remove(std::int32_t index) {
    const std::size_t k = checked(index);
    spread(0);
    spread_->index.erase(spread_->index.begin() + static_cast<std::ptrdiff_t>(k));
    --count_;
}

CRefList<C3DPoint>::Ptr CRefList<C3DPoint>::ItemPtr(std::int32_t index) const {
    C3DPoint* p = &at(checked(index));
    if (!spread_) return SharePoint(block_.get(), p);
    for (auto b = spread_->blocks.rbegin(); b != spread_->blocks.rend(); ++b)
        if ((*b)->holds(p)) return SharePoint(b->get(), p);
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

// A new list of f(p), a C3DPoint, for every point p of L in order: made at once when L's
// points lie one after another.
template <typename F>
PointsPtr MappedList(const C3DPoints& L, F&& f) {
    auto out = NewPoints();
    const std::int32_t n = L.Count();
    if (const C3DPoint* const from = L.Consecutive()) {
        out->AddEach(n, [&](std::int32_t k) { return f(from[k]); });
    } else {
        out->Reserve(n);
        for (const C3DPoint& p : L) out->Add(f(p));
    }
    return out;
}

}  // namespace

C3DPoint CRuleSurf::MovePoint(const C3DPoint& P, const C3DPoint& A, const C3DPoint& B) {
    return FinitePoint(C3DPoint((B.x - A.x) + P.x, (B.y - A.y) + P.y, (B.z - A.z) + P.z, P.Flag));
}

PointsPtr CRuleSurf::MoveList(const PointsPtr& L, const C3DPoint& A, const C3DPoint& B) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    // MovePoint's sums, the vector A->B taken once. The points are tested once the list is
    // made; a point that is not finite raises as MovePoint would at the first such point.
    const double dx = B.x - A.x, dy = B.y - A.y, dz = B.z - A.z;
    bool finite = true;
    PointsPtr out = MappedList(*L, [&](const C3DPoint& p) {
        const C3DPoint q(dx + p.x, dy + p.y, dz + p.z, p.Flag);
        finite &= std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
        return q;
    });
    if (!finite) [[unlikely]]
        for (const C3DPoint& q : *out) FinitePoint(q);
    return out;
}

void CRuleSurf::Move(const C3DPoint& A, const C3DPoint& B) {
    // A or B may be a point of one of these lists, which goes once its list is replaced.
    const C3DPoint from = A, to = B;
    for (PointsPtr* l : {&List1, &List2, &List3, &LapList1, &LapList2})
        if (*l) step([&] { *l = MoveList(*l, from, to); });
    if (RefPoint) step([&] { RefPoint = std::make_shared<C3DPoint>(MovePoint(*RefPoint, from, to)); });
}

namespace {

template <int Axis>
PointsPtr TurnedListAbout(const C3DPoints& L, const C3DPoint& C, double angle) {
    const gi::PlaneUV plane = gi::PlaneOf<Axis>(C);
    const double cu = plane.u, cv = plane.v;
    return MappedList(L, [&](const C3DPoint& p) { return gi::TurnedPoint<Axis>(p, cu, cv, angle); });
}

// A new list of RotatePoint(axis, P, C, angle) for the points P of L.
PointsPtr TurnedList(const C3DPoints& L, int axis, const C3DPoint& C, double angle) {
    switch (axis) {
        case 1: return TurnedListAbout<1>(L, C, angle);
        case 2: return TurnedListAbout<2>(L, C, angle);
        case 3: return TurnedListAbout<3>(L, C, angle);
        default: return MappedList(L, [](const C3DPoint& p) { return p; });  // no other axis: copies
    }
}

}  // namespace

C3DPoint CRuleSurf::RotatePoint(int axis, const C3DPoint& P, const C3DPoint& C, double angle) {
    switch (axis) {
        case 1: return gi::TurnedPoint<1>(P, C.y, C.z, angle);
        case 2: return gi::TurnedPoint<2>(P, C.x, C.z, angle);
        case 3: return gi::TurnedPoint<3>(P, C.x, C.y, angle);
        default: return P;  // no other axis is defined: the point stays
    }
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
    step([&] { *l = TurnedList(**l, axis, C, angle); });
}

void CRuleSurf::Rotate(int axis, const C3DPoint& C, double angle) {
    // C may be a point of one of these lists, which goes once its list is replaced.
    const C3DPoint centre = C;
    for (int n = 1; n <= 5; ++n) RotateList(n, axis, centre, angle);
    if (RefPoint) step([&] { RefPoint = std::make_shared<C3DPoint>(RotatePoint(axis, *RefPoint, centre, angle)); });
}

SurfPtr SharedListsCopy(const CRuleSurf& s) {
    auto n = NewSurf();
    n->List1 = s.List1;
    n->List2 = s.List2;
    n->List3 = s.List3;
    n->LapList1 = s.LapList1;
    n->LapList2 = s.LapList2;
    n->RefPoint = s.RefPoint;
    n->RefPointDisplay = s.RefPointDisplay;
    return n;
}

CRuleSurf& CRuleSurfs::Add(const CRuleSurf& s) { return append(SharedListsCopy(s)); }

CRuleSurf& CRuleSurfs::Add(const std::shared_ptr<CRuleSurf>& s) {
    if (!s) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return Add(*s);
}

} // namespace tessaro
