/*
 * Lists the graphics from back to front, and tells for two single things which is drawn above the
 * other. For the list, Collector walks the hierarchy, files each graphic with its Rank in the
 * group around it, then sorts group by group and flattens the nesting. drawnAbove builds no list:
 * it compares Places, made of the same ranks plus sibling paths, so a change to how the walk
 * groups or ranks things must be made in both.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <compare>
#include <limits>

#include "engine/render/Affine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace playnest {
namespace {

/// What things are sorted by inside one group, before the hierarchy decides.
struct Rank {
    // Members compare in the order they are declared, so moving one changes what is drawn over
    // what. With canvas first, canvases come after the whole world.
    bool canvas = false;
    int layer = 0;
    int order = 0;
    float nearness = 0;

    auto operator<=>(const Rank&) const = default;
};

/// In a perspective view, what is further along it is further away, whatever its z.
float depthOf(const Node& thing) {
    const Camera& camera = mainCamera();
    return camera.perspective ? camera.toView(thing.pose().origin).z : thing.z();
}

/// A graphic that lies in its plane is as far as its far end, so that a floor that passes under the camera is drawn
/// before what stands on it.
float depthOf(const Graphic& graphic) {
    const Camera& camera = mainCamera();
    if (!camera.perspective || graphic.facesCamera) return depthOf(static_cast<const Node&>(graphic));
    const Pose& pose = graphic.pose();
    const Rect local = graphic.localBounds();
    float furthest = -std::numeric_limits<float>::infinity();
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        furthest = std::max(furthest, camera.toView(pose.origin + pose.x * corner.x + pose.y * corner.y).z);
    }
    return furthest;
}

template <class Sorted>
Rank rankOf(const Sorted& thing) {
    // Lists run from back to front, so depth is negated: at depth 3 the nearness is -3, which
    // sorts before the -1 of a thing at depth 1.
    return {false, thing.layer, thing.order, -depthOf(thing)};
}

Rank rankOf(const Canvas& canvas) {
    return {.canvas = true, .order = canvas.order};
}

const SortGroup* groupOn(const Object& object) {
    const SortGroup* group = object.get<SortGroup>();
    return group && group->enabled() ? group : nullptr;
}

/// Walks the hierarchy and files each graphic in its sort group or canvas.
class Collector {
public:
    explicit Collector(Hidden hidden) : everything_(hidden == Hidden::Included) {}

    // The state is passed by value, so what one branch multiplies or masks never reaches its
    // siblings. Opacities of 0.5 inside 0.5 come to 0.25.
    void visit(const Object& object, Drawn inherited = {}, std::size_t group = kTop) {
        inherited.opacity *= clamp01(object.opacity());
        if (!everything_ && (!object.active() || inherited.opacity == 0)) return;
        if (const Canvas* canvas = object.get<Canvas>()) {
            if (!everything_ && !canvas->enabled()) return;
            // A mask from the world is not in screen pixels, so the outermost canvas drops it; a
            // canvas nested in another keeps the mask gathered there.
            if (!inherited.onCanvas) inherited.mask.reset();
            inherited.onCanvas = true;
            // Even a nested canvas is filed at the top, where its order counts against that of the
            // other canvases.
            group = openGroup(kTop, rankOf(*canvas));
        } else if (const SortGroup* sorted = inherited.onCanvas ? nullptr : groupOn(object)) {
            group = openGroup(group, rankOf(*sorted));
        }
        // Comes before applyMask, so a mask cuts the object's children but not its own graphics.
        addGraphics(object, inherited, group);
        if (object.childList().empty()) return;
        applyMask(object, inherited);
        for (const auto& child : object.childList()) visit(*child, inherited, group);
    }

    void flatten(std::vector<Drawn>& list, std::size_t group = kTop) {
        // Must be stable: entries of equal rank keep the order of the walk, parents before
        // children and earlier siblings first.
        std::ranges::stable_sort(groups_[group], std::less(), &Entry::rank);
        for (const Entry& entry : groups_[group]) {
            if (entry.drawn.graphic) {
                list.push_back(entry.drawn);
            } else {
                // A group's content goes in as one run, so nothing from outside can come between
                // its graphics.
                flatten(list, entry.group);
            }
        }
    }

private:
    static constexpr std::size_t kTop = 0;

    /// A graphic, or else a group.
    struct Entry {
        Rank rank;
        Drawn drawn;
        std::size_t group = kTop;
    };

    std::size_t openGroup(std::size_t outer, Rank rank) {
        // The size is read before the new list is appended, so it is the index returned below.
        groups_[outer].push_back({.rank = rank, .group = groups_.size()});
        groups_.emplace_back();
        return groups_.size() - 1;
    }

    void addGraphics(const Object& object, Drawn drawn, std::size_t group) {
        for (const auto& component : object.components()) {
            drawn.graphic = dynamic_cast<const Graphic*>(component.get());
            if (!drawn.graphic) continue;
            if (!everything_ && (!drawn.graphic->enabled() || drawn.graphic->color.a <= 0)) continue;
            // Equal ranks on a canvas leave the order to the hierarchy alone.
            groups_[group].push_back({drawn.onCanvas ? Rank{} : rankOf(*drawn.graphic), drawn});
        }
    }

    static void applyMask(const Object& object, Drawn& inherited) {
        const Mask* mask = object.get<Mask>();
        const Box* box = mask && mask->enabled() ? object.get<Box>() : nullptr;
        if (!box) return;
        const Rect window = Affine::flat(object.pose()).bounds(box->localRect());
        inherited.mask = inherited.mask ? intersection(*inherited.mask, window) : window;
    }

    bool everything_;
    std::vector<std::vector<Entry>> groups_{1};
};

/// The sibling indexes that lead down to an object. They compare in the order of the hierarchy.
using Path = std::vector<std::ptrdiff_t>;
/// A thing's rank in each of the groups around it, from the outermost. Places compare in the order of drawing.
using Place = std::vector<std::pair<Rank, Path>>;

// The third child of the second top object has the path {1, 2}. A parent's path is the start of
// its child's and so compares as lower, which matches the walk.
Path pathTo(const Object& object) {
    const Object* parent = object.parent();
    if (!parent) {
        const std::vector<Object*> tops = scenes::topObjects();
        return {std::ranges::find(tops, &object) - tops.begin()};
    }
    const auto& siblings = parent->childList();
    Path path = pathTo(*parent);
    path.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get) - siblings.begin());
    return path;
}

Place placeInWorld(const Object& object, Rank rank) {
    Place place{{rank, pathTo(object)}};
    // Starts at the object itself, since a group on it also holds its own graphics. The places are
    // gathered from the inside out, then reversed.
    for (const Object* outer = &object; outer; outer = outer->parent()) {
        if (const SortGroup* group = groupOn(*outer)) place.emplace_back(rankOf(*group), pathTo(*outer));
    }
    std::ranges::reverse(place);
    return place;
}

Place placeOf(const Object& object) {
    if (const Canvas* canvas = object.getInParents<Canvas>()) {
        return {{rankOf(*canvas), pathTo(canvas->object())}, {Rank{}, pathTo(object)}};
    }
    const bool hasOwn = object.get<Graphic>() != nullptr;
    Place topmost;
    for (const Graphic* graphic : object.getAll<Graphic>()) {
        // An object with graphics of its own is placed by those, live or not; otherwise only live
        // ones below it count.
        if (hasOwn ? &graphic->object() != &object : !graphic->live()) continue;
        topmost = std::max(topmost, placeInWorld(graphic->object(), rankOf(*graphic)));
    }
    return topmost.empty() ? placeInWorld(object, {.nearness = -depthOf(object)}) : topmost;
}

}  // namespace

bool drawnAbove(const Node& upper, const Node& lower) {
    const Object &a = upper.object(), &b = lower.object();
    // The paths settle ties, as when a parent takes its place from its child's graphic: the child
    // is then above.
    return std::pair(placeOf(a), pathTo(a)) > std::pair(placeOf(b), pathTo(b));
}

std::vector<Drawn> drawList(Hidden hidden) {
    Collector collector(hidden);
    for (const Object* top : scenes::topObjects()) collector.visit(*top);
    std::vector<Drawn> list;
    collector.flatten(list);
    return list;
}

}  // namespace playnest
