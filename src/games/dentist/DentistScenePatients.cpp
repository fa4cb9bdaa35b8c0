/*
 * Builds the patients and gives the game their templates, intros and outros. addFigure makes the
 * seated body and head that all of them share, with an open or a shut jaw; buildPatient adds
 * teeth, fidgets and tool watching to the one that is treated, while addIntro and addOutro give
 * shut-jawed figures their own clips. Intros and outros exist hidden from the start, but a
 * template's patient is built only when the game instantiates it. Clips find their parts by name,
 * so renaming a part means changing the clips too.
 */
#include "games/dentist/DentistFace.h"
#include "games/dentist/DentistStaging.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"

namespace playnest::dentist {
namespace {

struct Patient {
    const char* name;
    Color skin;
    const char* crown;
    const char* snout;
    bool horns = false;
    bool muzzle = false;
};
// Their order sets the index shared with kPatientY, kSquarerFits and the game's lists. The
// builders in addPatients keep references to these entries, so they must stay in static storage.
constexpr Patient kPatients[] = {
    {"Rex", palette::mint, "dentist/crown-rex", "dentist/snout-rex"},
    {"Trike", palette::sky, "dentist/crown-trike", "dentist/snout-trike", true},
    {"Crested", palette::orange, "dentist/crown-crested", "dentist/snout-crested", false, true}};

/// A wide open mouth pushes the eyes and the snout up the head.
struct Jaw {
    const char* face;
    const char* muzzle;
    Vec2 snout, eye;
    float eyeScale;
    /// A paw may come before the face only while there are no teeth to hide.
    int armOrder;
};
constexpr Jaw kOpenJaw{"dentist/face-open", "dentist/muzzle-open", px(0, -362), px(160, -500), 1, -2};
constexpr Jaw kShutJaw{"dentist/face-shut", "dentist/muzzle-shut", px(0, -236), px(178, -400), 1.16f, 1};

/// The lower right quarter of the mouth; the others mirror it.
struct ToothPlace {
    Vec2 at;
    float angle, scale;
};
constexpr ToothPlace kToothPlaces[] = {{px(64, 208), 0, 1}, {px(191, 197), 6, 1}, {px(314, 163), 14, 0.94f}};
/// In the gaps between teeth, and clear of the dish.
constexpr Vec2 kTwigSpots[] = {px(-246, -100), px(0, -116), px(246, -100), px(-124, 112), px(124, 112)};

constexpr Vec2 kNeck = px(0, 300);
/// With the jaw shut, the head sits this much lower on the shoulders.
constexpr float kShutDrop = -1.05f;
constexpr float kArmRestAngle = -28;
constexpr float kPullBackTime = 1.7f;
constexpr float kOutroSeconds = 3;

/// Adds "<joint>Left" and "<joint>Right", mirror images, so that one turn moves both alike.
void addLimbs(Object& body, const std::string& joint, const char* sprite, Vec2 at, float angle, Color skin, int order) {
    for (const float side : {-1.0f, 1.0f}) {
        // The parent carries the mirroring, so both limbs keep the same local place and angle, and
        // clips can turn left and right with the same keys.
        Sprite& limb = body.addChild("Side").setScale({side, 1}).addSprite(sprite, at, order).setSkin(skin);
        limb.setName(joint + (side < 0 ? "Left" : "Right")).setLocalAngle(angle);
    }
}

/// Adds a seated patient with no mouth yet. Returns its head.
Object& addFigure(Object& parent, const Patient& patient, const Jaw& jaw) {
    Object& figure = parent.addChild("Figure").setY(kMouthY);
    figure.add<SortGroup>(kPatientOrder);
    figure.addSprite("dentist/tail", px(290, 930), -3).setSkin(patient.skin).setName("Tail");
    figure.addSprite("dentist/body", {0, 0}, -3).setSkin(patient.skin);
    addLimbs(figure, "Foot", "dentist/foot", px(250, 1070), -16, patient.skin, -2);
    addLimbs(figure, "Arm", "dentist/arm", px(304, 470), kArmRestAngle, patient.skin, jaw.armOrder);

    // Neck sits at the pivot and Head shifts back by the same amount. The head's origin thus stays
    // on the figure's origin, from which the eyes, snout and horns are placed, while a turn of
    // Neck swings the whole head about px(0, 300).
    Object& head = figure.addChild("Neck", kNeck).addChild("Head", -kNeck);
    head.addSprite(patient.crown, {0, 0}, -1).setName("Crown");
    head.addSprite(jaw.face).setSkin(patient.skin);
    if (patient.muzzle) head.addSprite(jaw.muzzle);
    head.addSprite(patient.snout, jaw.snout);
    if (patient.horns) addLimbs(head, "Horn", "dentist/horn-brow", px(256, -618), -32, patient.skin, 0);
    head.add<DentistFace>().addEyes(jaw.eye, jaw.eyeScale);
    return head;
}

// Serves as the builder of the "Stars" template that addTarget hands to each trouble, so it runs
// when that template is instantiated, not while the teeth are built.
void buildStars(Object& object) {
    auto& stars = object.add<DentistStarsExplode>();
    stars.audioSource = object.add<AudioSource>();
    stars.ExplodeEffect = object.addChild("Stars").add<Particles>(ParticleStyle{.sprites = {"fx/gold-star"},
                                                                                .loop = true,
                                                                                .speed = {1.8f, 3.2f},
                                                                                .life = {0.5f, 0.9f},
                                                                                .scale = {0.4f, 0.8f},
                                                                                .spin = {-200, 200},
                                                                                .drag = 2,
                                                                                .growIn = 0.15f},
                                                                  kEffectOrder);
}

// The tag goes on the very object that carries the Target component, because chooseTroubles looks
// up objects by tag and takes the component straight from them.
template <class Target>
Target& addTarget(Object& tooth, const char* tag, Object& outline) {
    Object& object = tooth.addChild(tag).setTag(tag);
    object.add<PolygonCollider>(std::vector{px(-44, -66), px(44, -66), px(40, 66), px(-40, 66)}).asTrigger();
    auto& target = object.add<Target>();
    target.ExplodeEffect = {"Stars", buildStars};
    target.Outline = outline;
    return target;
}

/// A tooth with every trouble that it can have. Dirt lies on top, so cleaning may bring more work to light.
void addTooth(Object& mouth, const ToothPlace& place, float side, bool upper) {
    // One mirroring reverses the tilt and two cancel out. The third place, px(314, 163) at 14,
    // becomes px(-314, -163) at 14 on the upper left, but px(-314, 163) at -14 on the lower left.
    const float row = upper ? -1 : 1;
    Object& tooth = mouth.addChild("Tooth", place.at * Vec2(side, row));
    tooth.setLocalAngle(place.angle * side * row).setScale(place.scale);
    tooth.addSprite("dentist/tooth").flipY = upper;
    Sprite& glow = tooth.addSprite("dentist/outline", {0, 0}, 1);
    glow.flipY = upper;
    // The glow is out for half of each pulse, so a steady rim keeps the tooth marked.
    glow.addSprite("dentist/rim", {0, 0}, 1).flipY = upper;
    // The tag sits on the glow and the rim is its child, so hiding the outline hides both.
    Object& outline = glow.setTag(kOutlineTag);
    outline.add<DentistToothOutline>();

    auto& crack = addTarget<DenstistCrack>(tooth, kCrackTag, outline);
    crack.add<Sprite>("dentist/crack").flipY = upper;
    crack.Glue = crack.addSprite("dentist/glue");
    crack.Glue->flipY = upper;

    auto& cavity = addTarget<DentistCaries>(tooth, kCariesTag, outline);
    cavity.DirtySprite = cavity.addSprite("dentist/cavity");
    // The drilled and filled pictures lie ready at alpha 0, so at first only the untreated cavity
    // shows.
    cavity.CleanSprite = cavity.addSprite("dentist/cavity-drilled").setColor(kWhite.withAlpha(0));
    cavity.FullSprite = cavity.addSprite("dentist/filling").setColor(kWhite.withAlpha(0));

    // The cast gives both branches a common base type, without which the conditional could not
    // yield one reference. Upper teeth get only top dirt and lower teeth only bottom dirt, so each
    // kind has six candidates, of which the game shows three.
    Dirt& dirt = upper ? static_cast<Dirt&>(addTarget<DentistDirtTop>(tooth, kTopDirtTag, outline))
                       : addTarget<DentistDirtBottom>(tooth, kBottomDirtTag, outline);
    dirt.add<Sprite>(upper ? "dentist/dirt-top" : "dentist/dirt-bottom");
    dirt.add<Animator>().addClip(Clip("Squirm", rng::real(1.2f, 2)).loop().sway("", 5));
}

/// Adds "Mouth", wide open and without teeth.
Object& addOpenMouth(Object& head) {
    Object& mouth = head.addChild("Mouth");
    mouth.addSprite("dentist/maw");
    mouth.addSprite("dentist/tongue", px(0, 190)).setName("Tongue");
    mouth.addSprite("dentist/gums");
    return mouth;
}

/// The head hardly moves in any of these, since a child may be working on a tooth.
void addFidgets(DentistDino& dino, DentistFace& face) {
    // The numbers must run from 1 to DentistDino::kAnimations, as doRandomAnimation builds its
    // trigger from them.
    const auto fidget = [&](int number, float seconds) {
        return Clip(fmt::format("Anim{}", number), seconds).blendIn(0.25f).then("Idle").event(0.1f, [&dino] {
            dino.doRandomDinoSound();
        });
    };
    const auto laugh = [&face] { face.feel(Mood::Glad, 1); };
    // These keys end at 0 after 1.1 seconds and those of `wave` after 1.6, the lengths of the
    // clips that use them, so the parts are back in place when Idle takes over.
    const Keys<float> twice{{0, 0}, {0.25f, 0.12f}, {0.5f, 0}, {0.75f, 0.12f}, {1.1f, 0}};
    const Keys<float> wave{{0, 0}, {0.3f, 62}, {0.55f, 30}, {0.8f, 62}, {1.05f, 30}, {1.3f, 62}, {1.6f, 0}};
    // The brows move only in height here, since DentistFace::wear sets their angle at each update.
    dino.animator
        ->addClip(Clip("Idle", 3.2f)
                      .loop()
                      .blendIn(0.3f)
                      .bob("Neck", {0, 0.02f})
                      .bob("Tongue", {0, 0.04f}, 2)
                      .sway("ArmLeft", 4)
                      .sway("ArmRight", 4))
        .addClip(fidget(1, 1.1f).sway("Tongue", 8, 3).moveY("Tongue", twice))
        .addClip(fidget(2, 1.1f).moveY("BrowLeft", twice).moveY("BrowRight", twice).moveY("Crown", twice))
        .addClip(fidget(3, 1.6f).rotate("ArmRight", wave))
        .addClip(fidget(4, 1.1f).bob("Neck", {0, 0.04f}, 5).bob("Tongue", {0, 0.06f}, 5).event(0.1f, laugh))
        .addClip(fidget(5, 1.6f).sway("Neck", 1.5f, 2).rotate("ArmLeft", wave).rotate("ArmRight", wave));
}

// Runs when seatNextPatient instantiates the template, by which time the trays must hold their
// tools.
void buildPatient(Object& object, const Patient& patient, const DentistGame& game) {
    Object& head = addFigure(object, patient, kOpenJaw);
    Object& mouth = addOpenMouth(head);
    for (const bool upper : {true, false}) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const ToothPlace& place : kToothPlaces) addTooth(mouth, place, side, upper);
        }
    }

    auto& dino = object.add<DentistDino>();
    for (const Vec2 spot : kTwigSpots) dino.TwigPositions.push_back(mouth.addChild("TwigSpot", spot));
    dino.DinoSounds = {"dentist/gargle", "dentist/say-a", "voice/giggle"};
    // Must be set before addFidgets, which adds its clips here. Those clips move Neck but not
    // Head, so they can play together with OpenWide, which has its own animator on the head and
    // starts from kShutDrop, where the intro leaves it.
    dino.animator = object.add<Animator>();
    // It takes over from the intro by opening wide.
    head.add<Animator>().addClip(Clip("OpenWide", 0.4f)
                                     .blendIn(0)
                                     .moveY("", {{0, kShutDrop}, {0.4f, 0, Ease::OutBack}})
                                     .squash("Mouth", {{0, {0.8f, 0.6f}}, {0.3f, {1, 1}, Ease::OutCubic}}));

    auto& face = *head.get<DentistFace>();
    addFidgets(dino, face);
    // The same patient stays for all three trays, so its face subscribes to every tool at once; a
    // tool put into TrayTools afterwards would go unwatched.
    for (const auto& tray : {game.Tray1, game.Tray2, game.Tray3}) {
        for (const auto& tool : tray->TrayTools) face.watch(*tool);
    }
}

/// It nurses its cheek and whimpers.
Object& addIntro(const Patient& patient, DentistGame& game) {
    // Stays hidden until seatNextPatient shows it. Its clip lasts as long as the camera's, but it
    // is the camera's last event that starts the game.
    Object& intro = game.CharacterWrap->addChild(fmt::format("{}Intro", patient.name)).setActive(false);
    Object& head = addFigure(intro, patient, kShutJaw);
    head.addSprite("dentist/pout");
    auto& face = *head.get<DentistFace>();
    // This mood keeps the brows at their uneasy angle through the intro; the wince at 0.4 lasts
    // 0.6 seconds and then falls back to it.
    face.mood = Mood::Worried;
    intro.add<Animator>().addClip(
        Clip("Toothache", kIntroSeconds)
            .rotate("Neck", {{0, 0}, {0.5f, -6}, {1.1f, 4}, {1.7f, -5}, {2.4f, 0}})
            .rotate("ArmRight", {{0, 112}, {0.5f, 126}, {1.1f, 114}, {1.7f, 126}, {kSayATime, 0}})
            .sway("FootLeft", 8, 3)
            .sway("FootRight", 8, 3, 0.5f)
            .sway("Tail", 4, 2)
            .moveY("Head", {{0, kShutDrop}})
            .event(0.4f, [&game, &face] {
                game.audioSource->playOneShot("voice/sad-1");
                face.feel(Mood::Wincing, 0.6f);
            }));
    return intro;
}

/// It shuts its mouth to a sparkling grin, and cheers as the camera pulls back.
Object& addOutro(const Patient& patient, DentistGame& game, Animator& camera) {
    // Grin runs once: the head has dropped by 0.35 seconds, the camera pulls back from 1.7 to 2.7,
    // and the game is told at 3. Cheer then loops through the applause and the wait for the end
    // panel.
    Object& object = game.CharacterWrap->addChild(fmt::format("{}Outro", patient.name)).setActive(false);
    Object& head = addFigure(object, patient, kShutJaw);
    head.addSprite("dentist/grin");
    for (const float x : {-1.2f, 1.2f}) {
        addEffect(head, Effect::Sparkle, {.at = {x, 0.55f}, .loop = true, .color = palette::sun});
    }
    auto& face = *head.get<DentistFace>();
    auto& outro = object.add<DentistDinoOutro>();
    outro.TheGame = game;
    outro.audioSource = object.add<AudioSource>();
    outro.DinoSounds = {"voice/happy-1", "voice/happy-2", "voice/happy-3"};

    // Starts and ends at 20, where Grin leaves both arms, so neither the change from Grin nor the
    // loop of Cheer makes them jump.
    const Keys<float> cheer{{0, 20}, {0.3f, 62}, {0.6f, 20}, {0.9f, 62}, {1.2f, 20}};
    object.add<Animator>()
        .addClip(Clip("Grin", kOutroSeconds)
                     .then("Cheer")
                     .moveY("Head", {{0, 0}, {0.35f, kShutDrop, Ease::OutBack}})
                     .rotate("Neck", {{0.3f, 0}, {0.8f, 5}, {1.5f, -5}, {2.2f, 4}, {kOutroSeconds, 0}})
                     .rotate("ArmLeft", {{1.4f, 0}, {2, 62}, {kOutroSeconds, 20}})
                     .rotate("ArmRight", {{1.4f, 0}, {2, 62}, {kOutroSeconds, 20}})
                     .event(0.2f, [&outro] { outro.doSprinkle(); })
                     .event(kPullBackTime,
                            [&outro, &face, &camera] {
                                outro.doDinoSound();
                                face.feel(Mood::Glad, 2);
                                camera.setTrigger("PullBack");
                            })
                     .event(kOutroSeconds, [&outro] { outro.OnOutroComplete(); }))
        .addClip(Clip("Cheer", 1.2f)
                     .loop()
                     .moveY("Head", {{0, kShutDrop}})
                     .rotate("ArmLeft", cheer)
                     .rotate("ArmRight", cheer)
                     .sway("Neck", 5)
                     .sway("Tail", 8, 2)
                     .sway("FootLeft", 12, 2)
                     .sway("FootRight", 12, 2, 0.5f)
                     .bob("Figure", {0, 0.06f}, 2));
    return object;
}

}  // namespace

void addPatients(DentistGame& game, Animator& camera) {
    for (size_t index = 0; const Patient& patient : kPatients) {
        const float y = DentistGame::kPatientY[index++];
        // The builder runs after this loop is over, so y is copied, while patient and game are
        // held by reference and must live as long as the template.
        game.AllChars.push_back({patient.name, [&patient, &game, y](Object& object) {
                                     // Wherever its own object is placed, the figure sits in the chair.
                                     buildPatient(object.setY(y), patient, game);
                                 }});
        game.AllIntros.push_back(addIntro(patient, game));
        game.AllOutros.push_back(addOutro(patient, game, camera));
    }
}

}  // namespace playnest::dentist
