#!/usr/bin/env python3
"""Writes the contents of the four spirit-banishing experiences (Phantom Bells, Shadow People,
Witchfinder, Doppelganger) into content/experiences/, with their cards, materials and animations,
and their entries in content/bundles.json.

The portal and the game canvas are those of the Unmarked Doors (read from its content, with its
portal's materials and animations copied into each experience's own folder), so every experience
looks and reads alike. Run from the repository root: tools/make_spirits/make_spirits.py
"""
import copy
import json
import os
import re

ROOT = os.getcwd()
CONTENT = os.path.join(ROOT, "content")
DOORS = "experiences/UnmarkedDoors"


def registered(type_name):
    """Whether the game or the engine registers the component type (content naming an unknown type
    does not load)."""
    pattern = re.compile(r'Component<[^>]*>\("' + re.escape(type_name) + r'"\)')
    for folder in ("game", "engine"):
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for f in files:
                if f.endswith(".cpp"):
                    with open(os.path.join(base, f), encoding="utf-8") as fh:
                        if pattern.search(fh.read()):
                            return True
    return False


HAS_ROAMING = registered("RoamingAI")
HAS_RANDOM_POSITION = registered("RandomNavmeshPosition")
HAS_LOOK_AT = registered("LookAt")
HAS_SPOTLIGHT = registered("SpotlightReveal")
HAS_RIGIDBODY_EFFECT = registered("RigidbodyEffect") and registered("Rigidbody")


def write_json(key, value):
    path = os.path.join(CONTENT, key + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        json.dump(value, fh, indent=2, ensure_ascii=False)
        fh.write("\n")


def read_json(key):
    with open(os.path.join(CONTENT, key + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


def asset(key):
    return {"asset": key}


def ref(name):
    return {"ref": name}


def obj(name, components=None, children=None, pos=None, rot=None, scale=None, active=True, oid=None,
        layer=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if rot is not None:
        t["rotation"] = list(rot)
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        o["transform"] = t
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def comp(type_name, fields=None, cid=None):
    c = {"type": type_name}
    if cid:
        c["id"] = cid
    c["fields"] = fields or {}
    return c


class Experience:
    """One experience's keys: its folder of materials, animations and cards."""

    def __init__(self, name):
        global CURRENT
        CURRENT = self
        self.name = name
        self.folder = "experiences/" + name
        self.entries = ["experiences/" + name]
        self.seen = set()

    def add(self, key, value):
        write_json(key, value)
        if key not in self.seen:
            self.seen.add(key)
            self.entries.append(key)
        return asset(key)

    def material(self, name, color, emission=None, extra=None):
        fields = {"colors": [{"name": "_Color", "value": list(color)}]}
        if emission:
            fields["colors"].append({"name": "_EmissionColor", "value": list(emission)})
            fields["keywords"] = ["_EMISSION"]
        if extra:
            for k, v in extra.items():
                fields.setdefault(k, []).extend(v)
        return self.add(self.folder + "/Materials/" + name, {"asset": "Material", "fields": fields})

    def clip(self, name, length, loop, tracks):
        return self.add(self.folder + "/Animations/" + name,
                        {"asset": "AnimationClip", "fields": {"length": length, "loop": loop, "tracks": tracks}})

    def controller(self, name, fields):
        return self.add(self.folder + "/Animations/" + name, {"asset": "AnimatorController", "fields": fields})

    def card(self, name, title, body, continue_button, label="Continue"):
        return self.add(self.folder + "/Cards/" + name, {"asset": "GameInstruction", "fields": {
            "title": title, "instructions": body, "allowContinueButton": continue_button,
            "continueButtonText": label}})

    def sound(self, name):
        key = "audio/" + name
        write_json(key, {"asset": "AudioClip", "fields": {"file": name + ".wav"}})
        if key not in self.seen:
            self.seen.add(key)
            self.entries.append(key)
        return asset(key)


CURRENT = None  # the experience being written, whose folder holds the shape assets
SHAPES = {"Cone": {"shape": "Cone"}, "Frustum": {"shape": "Cone", "topDiameter": 0.45}}


def mesh(shape, material, enabled=True, cid=None):
    """A renderer of a built-in mesh, or of a cone or frustum shape asset of the experience."""
    fields = {"mesh": shape, "sharedMaterials": [material]}
    if shape in SHAPES:
        fields["mesh"] = "Sphere"
        fields["meshAsset"] = CURRENT.add(CURRENT.folder + "/Shapes/" + shape, {"asset": "Mesh", "fields": SHAPES[shape]})
    c = comp("MeshRenderer", fields, cid=cid)
    if not enabled:
        c["enabled"] = False
    return c


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"time": t, "value": list(v)} for t, v in keys]}


# ---------------------------------------------------------------------------------------------------
# The doors' portal and canvas, made the experience's own.

def retarget(value, exp):
    """Deep copy of a content tree with the doors' asset keys moved to the experience's folder, the
    files copied there."""
    if isinstance(value, dict):
        if set(value.keys()) == {"asset"} and isinstance(value["asset"], str) and value["asset"].startswith(DOORS + "/"):
            key = exp.folder + value["asset"][len(DOORS):]
            data = read_json(value["asset"])
            data = retarget(data, exp)
            return exp.add(key, data)
        return {k: retarget(v, exp) for k, v in value.items()}
    if isinstance(value, list):
        return [retarget(v, exp) for v in value]
    return value


def doors_parts():
    d = read_json(DOORS)
    root = d["objects"][0]
    world, canvas = root["children"][0], root["children"][1]
    portal = next(c for c in world["children"] if c["name"] == "Portal")
    return portal, canvas


def find(o, name):
    if o["name"] == name:
        return o
    for c in o.get("children", []):
        r = find(c, name)
        if r:
            return r
    return None


def portal_object(exp, pos):
    portal, _ = doors_parts()
    p = retarget(copy.deepcopy(portal), exp)
    p["transform"] = {"position": list(pos)}
    return p


def canvas_object(exp, counter_text, cards, toolbar_counter=True):
    _, canvas = doors_parts()
    canvas = copy.deepcopy(canvas)
    # The doors' cards are not copied: the experience's own take their place.
    next(x for x in canvas["components"] if x["type"] == "GameUI")["fields"]["phaseInstructions"] = []
    c = retarget(canvas, exp)
    ui = next(x for x in c["components"] if x["type"] == "GameUI")
    ui["fields"]["phaseInstructions"] = [{"instructions": cards[0]}, {"instructions": cards[1]}, {"instructions": []}]
    ui["fields"]["showEndScreenLookAtPortal"] = True
    counter = find(c, "Counter")
    text = next(x for x in counter["components"] if x["type"] == "Text")
    text["fields"]["text"] = counter_text
    return c, ui


# ---------------------------------------------------------------------------------------------------
# Creatures: the roamer pattern. The root carries agent, animator, RoamingAI, Banishable, collider,
# voice and head look; below it `Body`, the pivot at the feet that the animations tilt and bob, with
# the creature's own shapes and its `Head`.

def creature_controller(exp, kind, lying, idle2):
    """The creature state machine: Lying, GettingUp (trigger "start"), Locomotion ("move"), Idle0..2
    (by "idle"), Damage (trigger "damage"), Banished (bool "banished")."""
    p = kind
    clips = {
        "Lying": exp.clip(p + "Lying", 1, True, [track("Body", "LocalEulerAngles", [(0, lying), (1, lying)]),
                                                  track("Body", "LocalPosition", [(0, (0, 0.12, 0)), (1, (0, 0.12, 0))])]),
        "GettingUp": exp.clip(p + "GettingUp", 2, False, [
            track("Body", "LocalEulerAngles", [(0, lying), (1.2, (lying[0] * 0.4, 0, 0)), (2, (0, 0, 0))]),
            track("Body", "LocalPosition", [(0, (0, 0.12, 0)), (2, (0, 0, 0))])]),
        "Locomotion": exp.clip(p + "Walk", 0.8, True, [
            track("Body", "LocalPosition", [(0, (0, 0, 0)), (0.2, (0, 0.05, 0)), (0.4, (0, 0, 0)), (0.6, (0, 0.05, 0)), (0.8, (0, 0, 0))]),
            track("Body", "LocalEulerAngles", [(0, (6, 0, -4)), (0.4, (6, 0, 4)), (0.8, (6, 0, -4))])]),
        "Idle0": exp.clip(p + "Idle0", 2.4, True, [
            track("Body", "LocalScale", [(0, (1, 1, 1)), (1.2, (1.03, 1.02, 1.03)), (2.4, (1, 1, 1))])]),
        "Idle1": exp.clip(p + "Idle1", 3, True, [
            track("Body", "LocalEulerAngles", [(0, (0, 0, 0)), (0.8, (0, 30, 0)), (1.8, (0, -30, 0)), (3, (0, 0, 0))])]),
        "Idle2": exp.clip(p + "Idle2", 1.6, True, idle2),
        "Damage": exp.clip(p + "Damage", 0.3, False, [
            track("Body", "LocalEulerAngles", [(0, (0, 0, 0)), (0.1, (-20, 0, 0)), (0.3, (0, 0, 0))])]),
        "Banished": exp.clip(p + "Banished", 1, True, [
            track("Body", "LocalEulerAngles", [(0, (-18, 0, 0)), (0.5, (-22, 0, 0)), (1, (-18, 0, 0))]),
            track("Body/ArmL", "LocalEulerAngles", [(0, (0, 0, 150)), (1, (0, 0, 150))]),
            track("Body/ArmR", "LocalEulerAngles", [(0, (0, 0, -150)), (1, (0, 0, -150))])]),
    }

    def state(name, transitions=None):
        s = {"name": name, "clip": clips[name]}
        if transitions:
            s["transitions"] = transitions
        return s

    def cond(parameter, mode, threshold=None):
        c = {"parameter": parameter, "mode": mode}
        if threshold is not None:
            c["threshold"] = threshold
        return c

    to_walk = {"to": "Locomotion", "duration": 0.2, "conditions": [cond("move", "True")]}
    stop = [
        {"to": "Idle2", "duration": 0.3, "conditions": [cond("move", "False"), cond("idle", "Greater", 1.5)]},
        {"to": "Idle1", "duration": 0.3, "conditions": [cond("move", "False"), cond("idle", "Greater", 0.5)]},
        {"to": "Idle0", "duration": 0.3, "conditions": [cond("move", "False")]},
    ]
    return exp.controller(kind + "Controller", {
        "parameters": [
            {"name": "start", "type": "Trigger"}, {"name": "damage", "type": "Trigger"},
            {"name": "move", "type": "Bool"}, {"name": "banished", "type": "Bool"},
            {"name": "velx", "type": "Float"}, {"name": "vely", "type": "Float"}, {"name": "idle", "type": "Float"}],
        "defaultState": "Lying",
        "states": [
            state("Lying", [{"to": "GettingUp", "duration": 0.1, "conditions": [cond("start", "True")]}]),
            state("GettingUp", [{"to": "Idle0", "hasExitTime": True, "exitTime": 1, "duration": 0.2}]),
            state("Locomotion", stop),
            state("Idle0", [to_walk]),
            state("Idle1", [to_walk]),
            state("Idle2", [to_walk]),
            state("Damage", [{"to": "Locomotion", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]),
            state("Banished"),
        ],
        "anyStateTransitions": [
            {"to": "Banished", "duration": 0.2, "conditions": [cond("banished", "True")]},
            {"to": "Damage", "duration": 0.05, "conditions": [cond("damage", "True")]},
        ],
    })


def creature(name, oid, pos, yaw, controller, body_parts, voice, roaming=None, banishable=None,
             on_getting_up=(), on_banish_start=(), on_before_banish=(), collider_height=1.6, active=True,
             agent_speed=0.6):
    """A roamer: `body_parts` are the objects below Body (one of them named Head)."""
    r = {"minDelayedStartTime": 0, "maxDelayedStartTime": 1.5, "startGetUpWait": 2, "stopMovingDistance": 0.2,
         "waitWonderTimerMin": 3, "waitWonderTimerMax": 5, "moveVelocity": 0.05, "maxIdles": 2,
         "allowClickBanish": True}
    r.update(roaming or {})
    b = {"objectToDisable": ref(oid), "startScale": [1, 1, 1], "endScale": [0.1, 0.1, 0.1], "spinSpeed": 60,
         "floatUpAmount": 0.5, "moveToPortalDuration": 4, "clickBanish": False}
    b.update(banishable or {})
    sounds = comp("AISounds", {"volume": 0.3, "spatialBlend": 1, "awakeSound": voice["awake"],
                               "repeatedSounds": voice["repeated"], "hitSounds": voice.get("hit", []),
                               "pitchShiftAmount": 0.1, "pauseBetweenSoundsMin": 2, "pauseBetweenSoundsMax": 4},
                  cid=oid + "Voice")
    b["OnBanishStart"] = list(on_banish_start)
    # A hit sound needs the voice awake, which its getting up does (RoamingAI.onGettingUp).
    if voice.get("hit") and HAS_ROAMING:
        b["OnBanishStart"] = [{"target": ref(oid + "Voice"), "method": "PlayHitSound"}] + b["OnBanishStart"]
    if on_before_banish:
        b["OnBeforeBanish"] = list(on_before_banish)
    components = [
        comp("NavMeshAgent", {"radius": 0.25, "speed": agent_speed, "stoppingDistance": 0.1, "updatePosition": False,
                              "updateRotation": False}),
        comp("Animator", {"controller": controller}),
    ]
    if HAS_ROAMING:
        r["onGettingUp"] = [{"target": ref(oid + "Voice"), "method": "Awaken"}] + list(on_getting_up)
        components.append(comp("RoamingAI", r, cid=oid + "AI"))
    components += [
        comp("Banishable", b, cid=oid + "Banish"),
        comp("CapsuleCollider", {"radius": 0.25, "height": collider_height, "center": [0, collider_height / 2, 0]}),
        sounds,
    ]
    if HAS_LOOK_AT:
        components.append(comp("LookAt", {"head": ref(oid + "Head"), "lookAtCoolTime": 0.2, "lookAtHeatTime": 0.2, "lookAtMainCamera": True,
                                          "looking": True}))
    for part in body_parts:
        if part["name"] == "Head":
            part["id"] = oid + "Head"
    return obj(name, components, [obj("Body", [], body_parts)], pos=pos, rot=(0, yaw, 0), oid=oid, active=active)


def ground(exp, size, obstacles, floor_material):
    """The floor disc one sees, and the navigation surface over the invisible walkable plane, with
    the not-walkable blocks of the set's solid pieces."""
    invisible = exp.material("NavGround", (1, 1, 1, 1))
    nav_children = [obj("Ground", [mesh("Plane", invisible, enabled=False), comp("NavMeshModifier", {"area": "Walkable"})],
                        scale=(size / 10.0, 1, size / 10.0))]
    for i, (p, s) in enumerate(obstacles):
        nav_children.append(obj("Block%d" % (i + 1), [mesh("Box", invisible, enabled=False),
                                                       comp("NavMeshModifier", {"area": "NotWalkable"})], pos=p, scale=s))
    return [
        obj("Floor", [mesh("Cylinder", floor_material)], pos=(0, -0.01, 0), scale=(size, 0.01, size)),
        obj("NavSurface", [comp("NavMeshSurface", {})], nav_children),
    ]


def wander_area(box, exclude=None):
    fields = {"boxSizeX": box[0], "boxSizeZ": box[1]}
    if exclude:
        fields.update({"excludeArea": True, "excludeAreaX": exclude[0], "excludeAreaZ": exclude[1]})
    components = [comp("RandomNavmeshPosition", fields)] if HAS_RANDOM_POSITION else []
    return obj("WanderArea", components)


def ring_positions(n, radius, start_deg=0):
    import math
    out = []
    for i in range(n):
        a = math.radians(start_deg + 360.0 * i / n)
        out.append((round(math.cos(a) * radius, 3), 0, round(math.sin(a) * radius, 3), round(-math.degrees(a) - 90, 1)))
    return out


def content(exp, manager, world_children, canvas):
    root = obj(exp.name + "Content", [manager], [obj("World", [], world_children, rot=(0, 90, 0)), canvas])
    write_json(exp.folder, {"objects": [root]})


def arms(material, length=0.5, y=1.2, x=0.24, hold=None):
    """Two arm pivots at the shoulders hanging down; `hold` (a part) goes at the right hand."""
    def arm(name, side):
        children = [obj("Sleeve", [mesh("Capsule", material)], pos=(0, -length / 2, 0), scale=(0.11, length / 2, 0.11))]
        if hold and side > 0:
            children.append(hold)
        return obj(name, [], children, pos=(x * side, y, 0))
    return [arm("ArmL", -1), arm("ArmR", 1)]


# ---------------------------------------------------------------------------------------------------

def phantom_bells():
    exp = Experience("PhantomBells")
    robe = exp.material("RingerRobe", (0.62, 0.64, 0.7, 0.55), emission=(0.12, 0.13, 0.16, 1))
    hood = exp.material("RingerHood", (0.4, 0.42, 0.48, 0.7))
    face = exp.material("RingerFace", (0.02, 0.02, 0.03, 1), emission=(0.05, 0.08, 0.12, 1))
    brass = exp.material("HandBellBrass", (0.85, 0.66, 0.25, 1), emission=(0.15, 0.1, 0.02, 1))
    wood = exp.material("BelfryWood", (0.3, 0.2, 0.12, 1))
    bronze = exp.material("BellBronze", (0.62, 0.45, 0.2, 1), emission=(0.08, 0.05, 0.01, 1))
    grass = exp.material("Churchyard", (0.2, 0.24, 0.2, 1))
    toll4 = exp.sound("BellToll4s")
    toll10 = exp.sound("BellToll10s")
    voice = {"awake": exp.sound("RingerAwake"), "repeated": [exp.sound("RingerMoan1"), exp.sound("RingerMoan2")],
             "hit": [exp.sound("RingerHit")]}
    idle2 = [track("Body/ArmR", "LocalEulerAngles", [(0, (0, 0, 0)), (0.2, (0, 0, -70)), (0.4, (0, 0, -40)),
                                                      (0.6, (0, 0, -70)), (0.8, (0, 0, -40)), (1.6, (0, 0, 0))])]
    controller = creature_controller(exp, "Ringer", (80, 0, 0), idle2)

    def bell(name, x):
        bid = "bell" + name[-1]
        shimmer = obj("Shimmer", [comp("ParticleSystem", {"startColor": [0.95, 0.85, 0.5, 1], "rateOverTime": 0, "burstCount": 24,
                                                          "startLifetime": 1.2, "startSpeed": 0.6, "startSize": 0.05,
                                                          "shapeSize": [0.4, 0.3, 0.4], "maxParticles": 24, "randomSeed": 11})],
                      active=False, oid=bid + "Shimmer")
        return obj(name, [comp("AudioSource", {"playOnAwake": False, "spatialBlend": 1}, cid=bid + "Audio"),
                          comp("BellRinging", {"ringing4Seconds": toll4, "ringing10Seconds": toll10,
                                               "audioSource": ref(bid + "Audio"),
                                               "onBellsRing": [{"target": ref(bid + "Shimmer"), "method": "SetActive", "argument": True}]},
                               cid=bid + "Ringing")],
                   [obj("Bell", [mesh("Frustum", bronze)], pos=(0, -0.2, 0), scale=(0.36, 0.4, 0.36)),
                    obj("Lip", [mesh("Cylinder", bronze)], pos=(0, -0.4, 0), scale=(0.42, 0.03, 0.42)),
                    obj("Clapper", [mesh("Sphere", wood)], pos=(0, -0.42, 0), scale=(0.07, 0.07, 0.07)),
                    shimmer], pos=(x, 2.0, 0), oid=bid)

    belfry = obj("Belfry", [], [
        obj("PostL", [mesh("Box", wood)], pos=(-1.0, 1.15, 0), scale=(0.16, 2.3, 0.16)),
        obj("PostR", [mesh("Box", wood)], pos=(1.0, 1.15, 0), scale=(0.16, 2.3, 0.16)),
        obj("Beam", [mesh("Box", wood)], pos=(0, 2.3, 0), scale=(2.3, 0.16, 0.2)),
        obj("Roof", [mesh("Box", wood)], pos=(0, 2.5, 0), rot=(0, 0, 0), scale=(2.5, 0.08, 0.5)),
        bell("Bell_A", -0.5), bell("Bell_B", 0.5)], pos=(0, 0, -0.6))

    ringers = []
    spots = [(-1.4, 0.6), (1.4, 0.6), (-1.5, -0.9), (1.5, -0.9), (-0.5, 1.4), (0.6, 1.3)]
    for i, (x, z) in enumerate(spots):
        n = i + 1
        oid = "ringer%d" % n
        b = "bellA" if n % 2 == 1 else "bellB"
        handbell = obj("HandBell", [mesh("Frustum", brass)], pos=(0, -0.55, 0.05), scale=(0.1, 0.12, 0.1))
        parts = [
            obj("Robe", [mesh("Frustum", robe)], pos=(0, 0.7, 0), scale=(0.6, 1.4, 0.6)),
            obj("Chest", [mesh("Capsule", robe)], pos=(0, 1.1, 0), scale=(0.38, 0.35, 0.32)),
            obj("Head", [mesh("Sphere", face)], pos=(0, 1.42, 0.02), scale=(0.24, 0.27, 0.24)),
            obj("Hood", [mesh("Cone", hood)], pos=(0, 1.5, -0.02), scale=(0.36, 0.42, 0.36)),
        ] + arms(robe, hold=handbell)
        ringers.append(creature("Ringer_%d" % n, oid, (x, 0, z), 180 if z < 0 else 0, controller, parts, voice,
                                on_getting_up=[{"target": ref(b + "Ringing"), "method": "RingBell4Seconds"}],
                                on_banish_start=[{"target": ref(b + "Ringing"), "method": "StopAudio"}]))

    world = ground(exp, 5, [((-1.0, 0.5, -0.6), (0.3, 1, 0.3)), ((1.0, 0.5, -0.6), (0.3, 1, 0.3))], grass)
    world += [wander_area((3.6, 3.6), (1.0, 1.0)), belfry,
              obj("Ringers", [], ringers, oid="ringers"),
              portal_object(exp, (0, 2.8, -1.8)),
              obj("RewardHolder", [], pos=(1.2, 0, -0.6), oid="rewardHolder")]
    cards = [[exp.card("ScanArea", "Phantom Bells",
                       "Bells are ringing where no bells should be, and the ringers are lost souls. Tap Begin when you are ready.", False)],
             [exp.card("Game1_0", "Silence the bells",
                       "Tap a bell ringer once it is on its feet to send it back through the portal. Return all six to silence the bells.",
                       True, "Start")]]
    canvas, _ = canvas_object(exp, "Lost souls returned\n0/6", cards)
    manager = comp("PhantomBellsManager", {"gameUI": ref("gameUI"), "bellRingers": [ref("ringer%dBanish" % n) for n in range(1, 7)],
                                           "shadowsContainer": ref("ringers"), "collectedCounter": ref("counter")}, cid="manager")
    content(exp, manager, world, canvas)
    return exp


def shadow_people():
    exp = Experience("ShadowPeople")
    reveal = {"floats": [{"name": "_SpotlightAngle", "value": 15}, {"name": "_SpotlightRange", "value": 6},
                         {"name": "_MinimumAlpha", "value": 0.01}],
              "vectors": [{"name": "_SpotlightPosition", "value": [0, 0, 0, 0]},
                          {"name": "_SpotlightDirection", "value": [0, 0, 1, 0]}],
              "keywords": ["_REVEAL"]}
    shadow = exp.material("ShadowReveal", (0.02, 0.02, 0.03, 0.92), emission=(0.05, 0.04, 0.09, 1), extra=reveal)
    rim = exp.material("ShadowRim", (0.25, 0.2, 0.4, 0.3), emission=(0.18, 0.12, 0.3, 1))
    eyes = exp.material("ShadowEyes", (0.9, 0.9, 1.0, 1), emission=(0.7, 0.7, 0.9, 1))
    iron = exp.material("LamppostIron", (0.12, 0.12, 0.13, 1))
    lamp = exp.material("LampGlass", (1.0, 0.85, 0.5, 0.9), emission=(0.45, 0.35, 0.15, 1))
    cobbles = exp.material("Cobbles", (0.22, 0.22, 0.24, 1))
    voice = {"awake": exp.sound("ShadowRise"), "repeated": [exp.sound("ShadowHiss1"), exp.sound("ShadowHiss2")],
             "hit": [exp.sound("ShadowHit")]}
    idle2 = [track("Body", "LocalScale", [(0, (1, 1, 1)), (0.4, (0.8, 1.1, 0.8)), (0.8, (1, 1, 1)), (1.6, (1, 1, 1))])]
    controller = creature_controller(exp, "Shadow", (88, 0, 0), idle2)
    shadows = []
    spots = [(-1.3, 0.8), (1.3, 0.9), (-1.2, -1.0), (1.2, -1.1), (0.1, 1.5)]
    for i, (x, z) in enumerate(spots):
        n = i + 1
        oid = "shadow%d" % n
        parts = [
            obj("Torso", [mesh("Capsule", shadow, cid=oid + "TorsoRenderer")], pos=(0, 0.95, 0), scale=(0.3, 0.95, 0.22)),
            obj("Rim", [mesh("Capsule", rim)], pos=(0, 0.95, -0.02), scale=(0.34, 0.98, 0.25)),
            obj("Head", [mesh("Sphere", shadow, cid=oid + "HeadRenderer")], pos=(0, 2.02, 0), scale=(0.22, 0.26, 0.22)),
            obj("Eyes", [mesh("Box", eyes)], pos=(0, 2.05, 0.1), scale=(0.12, 0.02, 0.02)),
        ] + arms(shadow, length=0.85, y=1.6, x=0.2)
        banish_start, before = [], []
        if HAS_SPOTLIGHT:
            banish_start = [{"target": ref("shadowReveal"), "method": "RevealPulseIn", "argument": 1.0}]
            before = [{"target": ref("shadowReveal"), "method": "RevealPulseOut", "argument": 1.0}]
        shadows.append(creature("Shadow_%d" % n, oid, (x, 0, z), 180 if z < 0 else 0, controller, parts, voice,
                                on_banish_start=banish_start, on_before_banish=before, collider_height=2.2))

    def lamppost(name, x, z):
        return obj(name, [], [
            obj("Post", [mesh("Cylinder", iron)], pos=(0, 1.2, 0), scale=(0.08, 1.2, 0.08)),
            obj("Arm", [mesh("Box", iron)], pos=(0.15, 2.35, 0), scale=(0.35, 0.04, 0.04)),
            obj("Lamp", [mesh("Box", lamp)], pos=(0.3, 2.22, 0), scale=(0.16, 0.22, 0.16))], pos=(x, 0, z))

    world = ground(exp, 5, [((-1.9, 0.5, -0.4), (0.25, 1, 0.25)), ((1.9, 0.5, -0.4), (0.25, 1, 0.25))], cobbles)
    world += [wander_area((3.6, 3.6)), obj("Shadows", [], shadows, oid="shadows")]
    if HAS_SPOTLIGHT:
        world.append(obj("ShadowReveal", [comp("SpotlightReveal", {
            "spotAreaAngle": 15, "spotAreaRange": 6, "minAlpha": 0.01, "pulseAlpha": 0.1,
            "renderers": [ref("shadow%d%s" % (n, p)) for n in range(1, 6) for p in ("TorsoRenderer", "HeadRenderer")]},
            cid="shadowReveal")], oid="shadowRevealObject"))
    world += [obj("Lampposts", [], [lamppost("Lamppost_L", -1.9, -0.4), lamppost("Lamppost_R", 1.9, -0.4)]),
              portal_object(exp, (0, 2.6, -2.0)),
              obj("RewardHolder", [], pos=(-1.2, 0, -0.8), oid="rewardHolder")]
    cards = [[exp.card("ScanArea", "Shadow People",
                       "The shadow people hide from the light. Your camera is your torch. Tap Begin when you are ready.", False)],
             [exp.card("Game1_0", "Light them up",
                       "Shadows only show inside your camera's light. Sweep your view around and tap each shadow to send it back through the portal. There are five.",
                       True, "Start")]]
    canvas, _ = canvas_object(exp, "Lost souls returned\n0/5", cards)
    if HAS_SPOTLIGHT:
        look = find(canvas, "LookAtPortalScreen")
        look["components"].append(comp("OnObjectEnabled", {"OnEnabled": [
            {"target": ref("shadowReveal"), "method": "FullReveal"},
            {"target": ref("shadowReveal"), "method": "AnimateReveal", "argument": 1.0}]}))
    manager = comp("ShadowPeopleManager", {"gameUI": ref("gameUI"), "shadows": [ref("shadow%dBanish" % n) for n in range(1, 6)],
                                           "shadowsContainer": ref("shadows"), "collectedCounter": ref("counter")}, cid="manager")
    content(exp, manager, world, canvas)
    return exp


def witchfinder():
    exp = Experience("Witchfinder")
    soul = exp.material("SoulMist", (0.8, 0.9, 0.85, 0.5), emission=(0.3, 0.42, 0.38, 1))
    soul_face = exp.material("SoulFace", (0.15, 0.2, 0.2, 0.8), emission=(0.1, 0.2, 0.18, 1))
    coat = exp.material("HunterCoat", (0.06, 0.06, 0.07, 1))
    ruff = exp.material("HunterRuff", (0.92, 0.9, 0.84, 1))
    skin = exp.material("HunterSkin", (0.78, 0.62, 0.52, 1))
    hat = exp.material("HunterHat", (0.08, 0.07, 0.07, 1))
    buckle = exp.material("HatBuckle", (0.8, 0.7, 0.35, 1))
    wood = exp.material("StakeWood", (0.35, 0.24, 0.14, 1))
    straw = exp.material("Kindling", (0.55, 0.45, 0.22, 1))
    green = exp.material("VillageGreen", (0.22, 0.27, 0.18, 1))
    voice = {"awake": exp.sound("SoulAwake"), "repeated": [exp.sound("SoulSigh1"), exp.sound("SoulSigh2")],
             "hit": [exp.sound("SoulHit")]}
    idle2 = [track("Body", "LocalPosition", [(0, (0, 0, 0)), (0.8, (0, 0.12, 0)), (1.6, (0, 0, 0))])]
    controller = creature_controller(exp, "Soul", (75, 0, 0), idle2)
    souls = []
    spots = [(-1.3, 0.9), (1.3, 0.8), (-1.5, -0.5), (1.5, -0.4), (-0.4, 1.5), (0.6, 1.5)]
    for i, (x, z) in enumerate(spots):
        n = i + 1
        oid = "soul%d" % n
        parts = [
            obj("Shroud", [mesh("Cone", soul)], pos=(0, 0.65, 0), scale=(0.5, 1.3, 0.5)),
            obj("Head", [mesh("Sphere", soul)], pos=(0, 1.4, 0), scale=(0.26, 0.28, 0.26)),
            obj("Face", [mesh("Sphere", soul_face)], pos=(0, 1.4, 0.09), scale=(0.16, 0.18, 0.1)),
        ] + arms(soul, length=0.45, y=1.1, x=0.2)
        souls.append(creature("Soul_%d" % n, oid, (x, 0, z), 180 if z < 0 else 0, controller, parts, voice))

    hunter_clips = {
        "Stand": exp.clip("WitchhunterStand", 2, True, [track("Model", "LocalEulerAngles", [(0, (0, 0, 0)), (1, (0, 4, 0)), (2, (0, 0, 0))])]),
        "Cringe": exp.clip("WitchhunterCringe", 0.6, False, [
            track("Model", "LocalEulerAngles", [(0, (0, 0, 0)), (0.6, (22, 0, 0))]),
            track("Model/ArmL", "LocalEulerAngles", [(0, (0, 0, 0)), (0.6, (-100, 0, 30))]),
            track("Model/ArmR", "LocalEulerAngles", [(0, (0, 0, 0)), (0.6, (-100, 0, -30))])]),
    }
    hunter_controller = exp.controller("WitchhunterController", {
        "parameters": [{"name": "banished", "type": "Trigger"}],
        "defaultState": "Stand",
        "states": [{"name": "Stand", "clip": hunter_clips["Stand"],
                    "transitions": [{"to": "Cringe", "duration": 0.15, "conditions": [{"parameter": "banished", "mode": "True"}]}]},
                   {"name": "Cringe", "clip": hunter_clips["Cringe"]}]})
    hunter_banish = {"objectToDisable": ref("witchhunter"), "floatUpAmount": 0.8, "moveToPortalDuration": 4,
                     "clickBanish": False, "startScale": [1, 1, 1], "endScale": [0.1, 0.1, 0.1], "spinSpeed": 60,
                     "OnBanish": [{"target": ref("manager"), "method": "GameCompleted"}]}
    hat_parts = [obj("Crown", [mesh("Cylinder", hat)], pos=(0, 0.16, 0), scale=(0.26, 0.16, 0.26)),
                 obj("Brim", [mesh("Cylinder", hat)], pos=(0, 0.01, 0), scale=(0.5, 0.01, 0.5)),
                 obj("Buckle", [mesh("Box", buckle)], pos=(0, 0.06, 0.13), scale=(0.08, 0.07, 0.01))]
    hat_components = []
    if HAS_RIGIDBODY_EFFECT:
        hat_components = [comp("Rigidbody", {"isKinematic": True}),
                          comp("RigidbodyEffect", {"relativeForce": [0, 2.5, -1.5], "relativeTorque": [0, 0, 3], "delay": 1.6},
                               cid="hatEffect")]
        hunter_banish["OnBanishStart"] = [{"target": ref("hatEffect"), "method": "StartEffect"}]
    hunter = obj("Witchhunter", [comp("Animator", {"controller": hunter_controller}),
                                 comp("Banishable", hunter_banish, cid="witchhunterBanish")], [
        obj("Model", [], [
            obj("Coat", [mesh("Frustum", coat)], pos=(0, 0.75, 0), scale=(0.62, 1.5, 0.5)),
            obj("Shoulders", [mesh("Capsule", coat)], pos=(0, 1.4, 0), scale=(0.5, 0.2, 0.3)),
            obj("Ruff", [mesh("Cylinder", ruff)], pos=(0, 1.56, 0), scale=(0.36, 0.06, 0.36)),
            obj("Head", [mesh("Sphere", skin)], pos=(0, 1.74, 0), scale=(0.22, 0.26, 0.22)),
        ] + arms(coat, length=0.6, y=1.45, x=0.3))], pos=(0, 0, -1.4), rot=(0, 0, 0), oid="witchhunter")
    witch_hat = obj("WitchHat", hat_components, hat_parts, pos=(0, 1.86, -1.4))
    # The stake stands to one side, so that it never hides the witchhunter from the player.
    stake = obj("Stake", [], [
        obj("Post", [mesh("Cylinder", wood)], pos=(0, 1.0, 0), scale=(0.12, 1.0, 0.12)),
        obj("Kindling", [mesh("Cone", straw)], pos=(0, 0.2, 0), scale=(0.9, 0.4, 0.9)),
        obj("Rope", [mesh("Cylinder", straw)], pos=(0, 1.2, 0), scale=(0.16, 0.04, 0.16))], pos=(1.3, 0, -0.2))
    world = ground(exp, 5, [((1.3, 0.5, -0.2), (0.9, 1, 0.9)), ((0, 0.5, -1.4), (0.6, 1, 0.5))], green)
    world += [wander_area((3.6, 3.6), (1.0, 1.0)), stake, obj("Souls", [], souls, oid="souls"), hunter, witch_hat,
              portal_object(exp, (0, 2.6, -2.4)),
              obj("RewardHolder", [], pos=(-1.2, 0, -1.0), oid="rewardHolder")]
    cards = [[exp.card("ScanArea", "Witchfinder",
                       "The witchfinder has captured the lost souls of Grimsholt. Tap Begin when you are ready.", False)],
             [exp.card("Game1_0", "Free the souls",
                       "Tap each lost soul to send it through the portal. When all six are free, the witchfinder will follow them.",
                       True, "Start")]]
    canvas, ui = canvas_object(exp, "Lost souls returned\n0/6", cards)
    ui["fields"]["onInstructionsContinue"] = [{"target": ref("manager"), "method": "StartAI"}]
    manager = comp("WitchfinderManager", {"gameUI": ref("gameUI"), "banishableAI": [ref("soul%dBanish" % n) for n in range(1, 7)],
                                          "witchhunter": ref("witchhunterBanish"), "aiContainer": ref("souls"),
                                          "collectedCounter": ref("counter")}, cid="manager")
    content(exp, manager, world, canvas)
    return exp


def doppelganger():
    exp = Experience("Doppelganger")
    jacket = exp.material("TrailJacket", (0.16, 0.32, 0.3, 1))
    hood = exp.material("JacketHood", (0.12, 0.26, 0.25, 1))
    trousers = exp.material("Trousers", (0.18, 0.17, 0.2, 1))
    face = exp.material("HoodShade", (0.05, 0.05, 0.06, 1))
    blob = exp.material("BlobShadow", (0, 0, 0, 0.55))
    frame = exp.material("MirrorFrame", (0.28, 0.18, 0.1, 1))
    glass = exp.material("MirrorGlass", (0.78, 0.82, 0.86, 1), emission=(0.2, 0.22, 0.25, 1))
    boards = exp.material("Floorboards", (0.3, 0.24, 0.18, 1))
    voice = {"awake": exp.sound("FigureAwake"), "repeated": [exp.sound("FigureMurmur1"), exp.sound("FigureMurmur2")]}
    idle2 = [track("Body/ArmR", "LocalEulerAngles", [(0, (0, 0, 0)), (0.5, (-60, 0, 0)), (1.1, (-60, 0, 0)), (1.6, (0, 0, 0))])]
    controller = creature_controller(exp, "Figure", (0, 0, 0), idle2)

    def figure(name, oid, pos, double):
        parts = [
            obj("Legs", [mesh("Capsule", trousers)], pos=(0, 0.42, 0), scale=(0.3, 0.42, 0.24)),
            obj("Jacket", [mesh("Capsule", jacket)], pos=(0, 1.1, 0), scale=(0.42, 0.42, 0.3)),
            obj("Head", [mesh("Sphere", face)], pos=(0, 1.58, 0.02), scale=(0.22, 0.25, 0.22)),
            obj("Hood", [mesh("Sphere", hood)], pos=(0, 1.62, -0.03), scale=(0.3, 0.32, 0.3)),
        ] + arms(jacket, length=0.55, y=1.38, x=0.26)
        # The only difference a player can see: the double casts no shadow.
        if not double:
            parts.append(obj("BlobShadow", [mesh("Cylinder", blob)], pos=(0, 0.005, 0), scale=(0.6, 0.005, 0.6)))
        roaming = {"allowClickBanish": double}
        if double:
            roaming["startGetUpWait"] = 1.5
        return creature(name, oid, pos, 0, controller, parts, voice, roaming=roaming, active=False)

    mirror = obj("Mirror", [], [
        obj("Frame", [mesh("Box", frame)], pos=(0, 1.0, 0), scale=(0.9, 2.0, 0.08)),
        obj("Glass", [mesh("Box", glass)], pos=(0, 1.0, 0.045), scale=(0.76, 1.84, 0.01)),
        obj("FootL", [mesh("Box", frame)], pos=(-0.4, 0.04, 0), scale=(0.1, 0.08, 0.5)),
        obj("FootR", [mesh("Box", frame)], pos=(0.4, 0.04, 0), scale=(0.1, 0.08, 0.5))], pos=(0, 0, -1.2))
    figures = obj("Figures", [], [figure("Reflection_A", "reflectionA", (-0.9, 0, 0.4), False),
                                  figure("Reflection_B", "reflectionB", (0.9, 0, 0.4), False),
                                  figure("Doppelganger", "doppelganger", (0, 0, 0.9), True)])
    world = ground(exp, 4, [((0, 0.5, -1.2), (1.0, 1, 0.6))], boards)
    portal = portal_object(exp, (0, 2.3, -2.0))
    gp = next(c for c in portal["components"] if c["type"] == "GamePortal")
    gp["fields"]["onBanishCompleted"] = [{"target": ref("manager"), "method": "GameCompleted"}]
    world += [wander_area((2.8, 2.8), (0.8, 0.6)), mirror, figures, portal,
              obj("RewardHolder", [], pos=(0.9, 0, -0.9), oid="rewardHolder")]
    cards = [[exp.card("ScanArea", "Doppelganger", "Someone here looks exactly like you. Tap Begin when you are ready.", False)],
             [exp.card("Game1_0", "Find your double",
                       "Three figures will appear, but only one is your doppelganger: it casts no shadow. Tap it to send it back through the portal.",
                       True, "Start")]]
    canvas, ui = canvas_object(exp, "", cards)
    ui["fields"]["onInstructionsContinue"] = [
        {"target": ref(o), "method": "SetActive", "argument": True} for o in ("reflectionA", "reflectionB", "doppelganger", "toolbar")]
    # No counter: the doppelganger is one creature; the toolbar keeps its Map button.
    counter = find(canvas, "Counter")
    counter["active"] = False
    manager = comp("DoppelgangerGameManager", {"gameUI": ref("gameUI")}, cid="manager")
    content(exp, manager, world, canvas)
    return exp


def main():
    made = [phantom_bells(), shadow_people(), witchfinder(), doppelganger()]
    bundles_path = os.path.join(CONTENT, "bundles.json")
    with open(bundles_path, encoding="utf-8") as fh:
        bundles = json.load(fh)
    for exp in made:
        for b in bundles["bundles"]:
            if b["name"] == "experience-" + exp.name:
                b["entries"] = exp.entries
    with open(bundles_path, "w", encoding="utf-8") as fh:
        json.dump(bundles, fh, indent=2, ensure_ascii=False)
        fh.write("\n")
    print("make_spirits: roaming %s, wander %s, look-at %s, spotlight %s, hat %s" %
          (HAS_ROAMING, HAS_RANDOM_POSITION, HAS_LOOK_AT, HAS_SPOTLIGHT, HAS_RIGIDBODY_EFFECT))


if __name__ == "__main__":
    main()
