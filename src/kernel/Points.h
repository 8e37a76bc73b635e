#pragma once
// Points, point lists and ruled surfaces: the data model every item, drawing and file
// shares. These are reference objects: lists and surfaces hold shared pointers, and
// Item() hands back the stored object itself.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "kernel/Checked.h"
#include "kernel/Error.h"

namespace tessaro {

class C3DPoint {
public:
    double x = 0;
    double y = 0;
    double z = 0;
    std::int16_t Flag = 0;

    C3DPoint() = default;
    C3DPoint(double x_, double y_, double z_, std::int16_t flag = 0) : x(x_), y(y_), z(z_), Flag(flag) {}
};

// What a point's flag says. Only 1, 3, 5 and 7 make the ruling from a point of the first
// edge a fold line (9, 11 ... do not); 4, 5 and 7 mark a corner of the outline (4 added to
// an ordinary or a fold flag); 8 marks the outer points of a seam tab.
inline bool IsFoldFlag(std::int16_t flag) { return flag == 1 || flag == 3 || flag == 5 || flag == 7; }
inline bool IsCornerFlag(std::int16_t flag) { return flag == 4 || flag == 5 || flag == 7; }

using PointPtr = std::shared_ptr<C3DPoint>;

// A 1-based list of points. Add stores a copy and returns the stored copy.
template <typename T>
class CRefList {
public:
    using Ptr = std::shared_ptr<T>;

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

    // The stored element at a 1-based index; raises InvalidIndex outside 1..Count.
    T& Item(std::int32_t index) const { return *items_[checked(index)]; }
    Ptr ItemPtr(std::int32_t index) const { return items_[checked(index)]; }

    void Remove(std::int32_t index) { items_.erase(items_.begin() + checked(index)); }

    // Enumeration in index order (range-for gives references to the stored elements).
    class Iterator {
    public:
        explicit Iterator(typename std::vector<Ptr>::const_iterator it) : it_(it) {}
        T& operator*() const { return **it_; }
        Iterator& operator++() { ++it_; return *this; }
        bool operator!=(const Iterator& o) const { return it_ != o.it_; }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }
    private:
        typename std::vector<Ptr>::const_iterator it_;
    };
    Iterator begin() const { return Iterator(items_.begin()); }
    Iterator end() const { return Iterator(items_.end()); }

    // Makes room for n elements ahead of adding them; nothing for n of 0 or less.
    void Reserve(long long n) {
        if (n > 0) items_.reserve(static_cast<std::size_t>(n));
    }

protected:
    std::size_t checked(std::int32_t index) const {
        if (index < 1 || index > Count()) throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
        return static_cast<std::size_t>(index - 1);
    }
    T& append(Ptr p) {
        items_.push_back(std::move(p));
        return *items_.back();
    }
    std::vector<Ptr> items_;
};

namespace detail {

// A block of consecutive points and the count of its owners: the lists that keep points in
// it and the pointers ItemPtr handed out. The points follow this header in the same
// allocation; the block is given back when its last owner lets go.
struct PointBlock {
    std::atomic<std::size_t> owners;
    std::size_t capacity;

    C3DPoint* points() noexcept {
        return reinterpret_cast<C3DPoint*>(reinterpret_cast<char*>(this) + sizeof(PointBlock));
    }
    bool holds(const C3DPoint* p) noexcept;
};

// Lets one owner of b go (nothing for nullptr).
void ReleasePointBlock(PointBlock* b) noexcept;

// One owner's hold on a block. It keeps the block's first point, which is what lists
// read most; the header lies just before it.
class BlockRef {
public:
    BlockRef() = default;
    explicit BlockRef(PointBlock* adopted) noexcept : points_(adopted ? adopted->points() : nullptr) {}
    BlockRef(const BlockRef& o) noexcept : points_(o.points_) {
        if (points_) get()->owners.fetch_add(1, std::memory_order_relaxed);
    }
    BlockRef(BlockRef&& o) noexcept : points_(o.points_) { o.points_ = nullptr; }
    BlockRef& operator=(BlockRef o) noexcept {
        std::swap(points_, o.points_);
        return *this;
    }
    ~BlockRef() {
        if (points_) ReleasePointBlock(get());
    }

    PointBlock* get() const noexcept {
        return points_ ? reinterpret_cast<PointBlock*>(reinterpret_cast<char*>(points_) - sizeof(PointBlock))
                       : nullptr;
    }
    PointBlock* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return points_ != nullptr; }
    // The block's first point; nullptr when there is no block.
    C3DPoint* points() const noexcept { return points_; }

private:
    C3DPoint* points_ = nullptr;
};

} // namespace detail

// Point lists keep their points by value, in blocks of consecutive points that never
// move: a stored point keeps its address for as long as anything refers to it. Item
// hands out the stored point itself and ItemPtr a pointer that shares ownership of the
// point's block, so the point outlives the list when it is still held. A copy of a list
// shares the points (as a copy of the pointers would) and adds into blocks of its own.
// Blocks that are let go are kept for reuse by later lists (see PointBlocks in
// Points.cpp), so developing and drawing again and again asks the allocator for little.
//
// A list whose points all lie one after another at the start of one block (the usual
// case: a list reserved or filled at once) keeps only that block and its count. Once that
// stops being so (it goes on in a new block, or a point is removed) it keeps an index of
// its point addresses and every block they lie in.
template <>
class CRefList<C3DPoint> {
public:
    using Ptr = std::shared_ptr<C3DPoint>;

    CRefList() = default;
    CRefList(const CRefList& other);
    CRefList(CRefList&& other) noexcept
        : block_(std::move(other.block_)), count_(other.count_), room_(other.room_),
          spread_(std::move(other.spread_)) {
        other.count_ = other.room_ = 0;
    }
    CRefList& operator=(const CRefList& other) {
        if (this != &other) *this = CRefList(other);
        return *this;
    }
    CRefList& operator=(CRefList&& other) noexcept {
        if (this != &other) {
            block_ = std::move(other.block_);
            spread_ = std::move(other.spread_);
            count_ = other.count_;
            room_ = other.room_;
            other.count_ = other.room_ = 0;
        }
        return *this;
    }
    ~CRefList();

    std::int32_t Count() const { return static_cast<std::int32_t>(count_); }

    // The stored point at a 1-based index; raises InvalidIndex outside 1..Count.
    C3DPoint& Item(std::int32_t index) const { return at(checked(index)); }
    Ptr ItemPtr(std::int32_t index) const;

    // The later points move down by one; the removed point lives on while it is held.
    void Remove(std::int32_t index);

    // Walks the points of the block, or the index once the list has one.
    class Iterator {
    public:
        Iterator(C3DPoint* const* slot, C3DPoint* point) : slot_(slot), point_(point) {}
        C3DPoint& operator*() const { return slot_ ? **slot_ : *point_; }
        Iterator& operator++() {
            if (slot_) ++slot_;
            else ++point_;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return slot_ != o.slot_ || point_ != o.point_; }
        bool operator==(const Iterator& o) const { return !(*this != o); }
    private:
        C3DPoint* const* slot_;
        C3DPoint* point_;
    };
    Iterator begin() const { return spread_ ? Iterator(spread_->index.data(), nullptr) : Iterator(nullptr, first()); }
    Iterator end() const {
        return spread_ ? Iterator(spread_->index.data() + count_, nullptr) : Iterator(nullptr, first() + count_);
    }

    // Makes room for n points in all ahead of adding them; nothing for n of 0 or less.
    // Raises Overflow past the 2,147,483,647 points a list can count.
    void Reserve(long long n);

    // The first point when the list keeps its points one after another (the usual case, see
    // above): point k (1-based) is then Consecutive()[k - 1]. nullptr once the list keeps
    // an index, and for a list that never held a point.
    const C3DPoint* Consecutive() const noexcept { return spread_ ? nullptr : first(); }

protected:
    std::size_t checked(std::int32_t index) const {
        if (index < 1 || static_cast<std::uint32_t>(index) > count_) [[unlikely]]
            throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
        return static_cast<std::size_t>(index - 1);
    }
    C3DPoint& at(std::size_t k) const {
        C3DPoint* const points = block_.points();
        return points ? points[k] : *spread_->index[k];
    }
    // A new point at the end, made from args as a C3DPoint is. It is made where it is
    // stored: a temporary point copied in would cost a stall on every point.
    template <typename... Args>
    C3DPoint& append(const Args&... args) {
        if (room_ != 0) [[likely]] {
            C3DPoint* q = ::new (static_cast<void*>(block_.points() + count_)) C3DPoint(args...);
            ++count_;
            --room_;
            return *q;
        }
        return appendElsewhere(C3DPoint(args...));
    }
    // n new points (0, 0, 0, flag 0) at the end, stored one after another; the first.
    C3DPoint* appendRun(std::int32_t n);
    // n new points at the end, stored one after another, point k (from 0) made by make(k).
    // The points count only once all are made: when make raises, the list is as it was.
    template <typename Make>
    C3DPoint* appendEach(std::int32_t n, Make& make) {
        if (n <= 0) return nullptr;
        const auto count = static_cast<std::size_t>(n);
        C3DPoint* const run = runRoom(count);
        for (std::size_t k = 0; k < count; ++k)
            ::new (static_cast<void*>(run + k)) C3DPoint(make(static_cast<std::int32_t>(k)));
        takeRun(run, count);
        return run;
    }

private:
    // Where the points of a list lie once they are not the start of one block.
    struct Spread {
        std::vector<C3DPoint*> index;
        std::vector<detail::BlockRef> blocks;  // every block a point of the list lies in
        C3DPoint* next = nullptr;  // free room at the end of the last block of this list
        C3DPoint* end = nullptr;
    };

    C3DPoint* first() const { return block_.points(); }
    // Free room for n points one after another at the end (a new block when there is not
    // enough); its first point. takeRun then counts n points made there.
    C3DPoint* runRoom(std::size_t n);
    void takeRun(C3DPoint* run, std::size_t n);
    C3DPoint& appendElsewhere(const C3DPoint& p);
    // Room for at least n more points (exactly n when exact) in a new block.
    void grow(std::size_t n, bool exact);
    // Gives up the one block for an index of the points, with room for `more` of them.
    void spread(std::size_t more);

    // Exactly one of block_ and spread_ tells where the points are (an empty list may have
    // neither): the first count_ points of block_, or spread_'s index.
    detail::BlockRef block_;
    std::uint32_t count_ = 0;
    std::uint32_t room_ = 0;  // free points after the last in block_ that this list may fill
    std::unique_ptr<Spread> spread_;
};

class C3DPoints : public CRefList<C3DPoint> {
public:
    // Stores a new point with the coordinates and flag of p; returns the stored point.
    C3DPoint& Add(const C3DPoint& p) { return append(p.x, p.y, p.z, p.Flag); }
    C3DPoint& Add(double x, double y, double z = 0, std::int16_t flag = 0) { return append(x, y, z, flag); }
    // As Add(p); raises AbsentObject when p is absent.
    C3DPoint& Add(const std::shared_ptr<C3DPoint>& p) {
        if (!p) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
        return Add(*p);
    }
    // Adds n points (0, 0, 0, flag 0), stored one after another, and returns the first of
    // them: a caller that knows its points fills them in any order. Nothing for n <= 0
    // (nullptr).
    C3DPoint* AddPoints(std::int32_t n) { return appendRun(n); }
    // Adds n points, stored one after another, point k (from 0) being make(k), a C3DPoint;
    // returns the first. Nothing for n <= 0 (nullptr). When make raises, nothing is added.
    // make may read any list (this one too) but must not add to this one.
    template <typename Make>
    C3DPoint* AddEach(std::int32_t n, Make&& make) { return appendEach(n, make); }
};

using PointsPtr = std::shared_ptr<C3DPoints>;

inline PointsPtr NewPoints() { return std::make_shared<C3DPoints>(); }

// One ruled surface: ruling i joins List1 point i and List2 point i.
class CRuleSurf {
public:
    PointsPtr List1;
    PointsPtr List2;
    PointsPtr List3;       // optional further outline (a hole)
    PointsPtr LapList1;    // lap outlines
    PointsPtr LapList2;
    std::shared_ptr<void> DimensionList;  // stored and returned only
    PointPtr RefPoint;
    bool RefPointDisplay = false;

    // Translates the surface by the vector A->B, replacing every list and the reference
    // point with new objects. Each part is a step of its own: an absent part stays
    // absent, and a part whose move fails (overflow) keeps what it had.
    void Move(const C3DPoint& A, const C3DPoint& B);
    // A new list of translated copies of L; raises AbsentObject when L is absent.
    static PointsPtr MoveList(const PointsPtr& L, const C3DPoint& A, const C3DPoint& B);
    // Turns the surface about a line through C parallel to axis 1 (x), 2 (y) or 3 (z):
    // a positive angle turns +y toward +z (axis 1), +x toward +z (axis 2), +x toward +y
    // (axis 3). Steps fail and are skipped as in Move; other axis codes leave the points.
    void Rotate(int axis, const C3DPoint& C, double angle);
    // Turns one list: 1 List1, 2 List2, 3 List3, 4 LapList1, 5 LapList2; any other
    // number changes nothing.
    void RotateList(int listNumber, int axis, const C3DPoint& C, double angle);

    // The list by its RotateList number (1..5); nullptr for any other number.
    PointsPtr* ListByNumber(int listNumber);

    static C3DPoint MovePoint(const C3DPoint& P, const C3DPoint& A, const C3DPoint& B);
    static C3DPoint RotatePoint(int axis, const C3DPoint& P, const C3DPoint& C, double angle);
};

// Returns p; raises Overflow or InvalidArgument when a coordinate is infinite or NaN
// (x tested first, then y, then z).
inline C3DPoint FinitePoint(const C3DPoint& p) {
    Finite(p.x, "point");
    Finite(p.y, "point");
    Finite(p.z, "point");
    return p;
}

using SurfPtr = std::shared_ptr<CRuleSurf>;

inline SurfPtr NewSurf() { return std::make_shared<CRuleSurf>(); }
// A new surface sharing the lists, the reference point and RefPointDisplay of s (not its
// DimensionList).
SurfPtr SharedListsCopy(const CRuleSurf& s);

class CRuleSurfs : public CRefList<CRuleSurf> {
public:
    // Stores a new surface sharing s's lists and reference point (not DimensionList).
    CRuleSurf& Add(const CRuleSurf& s);
    // As Add(s); raises AbsentObject when s is absent.
    CRuleSurf& Add(const std::shared_ptr<CRuleSurf>& s);
};

using SurfsPtr = std::shared_ptr<CRuleSurfs>;

} // namespace tessaro
