.pragma library
.import "LayoutCheck.js" as LayoutCheck

// Contrast of what a screen draws (WCAG 2): each shown text against the colour
// behind it, found by walking up its parents to the first opaque fill and
// laying the translucent fills on the way over it.

function luminance(c) {
    const channel = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}

function ratio(a, b) {
    const la = luminance(a)
    const lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

function over(c, background) {
    return { r: c.r * c.a + background.r * (1 - c.a), g: c.g * c.a + background.g * (1 - c.a),
             b: c.b * c.a + background.b * (1 - c.a), a: 1 }
}

function _isRectangle(item) {
    return item && item.color !== undefined && item.radius !== undefined && item.border !== undefined
        && typeof item.truncated !== "boolean"
}

// The colour an item fills with, its opacity (times `faded`, the opacity of
// the ancestors in between) taken into its alpha.
function _fillOf(item, faded) {
    if (!item || !item.visible || item.opacity < 0.01)
        return null
    if (!_isRectangle(item))
        return null
    const c = item.color
    return { r: c.r, g: c.g, b: c.b, a: c.a * item.opacity * (faded === undefined ? 1 : faded) }
}

// The fills inside a control's background that lie under the middle of
// `item`, topmost first: a background may be a plain item holding shapes
// (a selected year's pill, a state layer).
function _fillsUnder(background, item) {
    const found = []
    const walk = (at, faded) => {
        if (!at || !at.visible || at.opacity < 0.01)
            return
        for (let i = at.children.length - 1; i >= 0; --i)
            walk(at.children[i], faded * at.opacity)
        const fill = _fillOf(at, faded)
        if (!fill || fill.a < 0.004)
            return
        const middle = item.mapToItem(at, item.width / 2, item.height / 2)
        if (middle.x >= 0 && middle.y >= 0 && middle.x <= at.width && middle.y <= at.height)
            found.push(fill)
    }
    walk(background, 1)
    return found
}

// The opaque colour behind `item`: fills of ancestors and of their
// backgrounds (controls, popups), innermost on top; the window's colour at
// the bottom.
function backgroundOf(item, windowColor) {
    const layers = []
    for (let at = item.parent; at; at = at.parent) {
        const own = _fillOf(at)
        if (own)
            layers.push(own)
        if (at.background !== undefined && at.background) {
            for (const fill of _fillsUnder(at.background, item))
                layers.push(fill)
        }
        if (layers.length > 0 && layers[layers.length - 1].a >= 0.999)
            break
    }
    let colour = { r: windowColor.r, g: windowColor.g, b: windowColor.b, a: 1 }
    for (let i = layers.length - 1; i >= 0; --i)
        colour = over(layers[i], colour)
    return colour
}

function _enabled(item) {
    for (let at = item; at; at = at.parent) {
        if (at.enabled === false)
            return false
    }
    return true
}

// Large text: 24 px, or 18.66 px in bold. Icons are graphics: 3:1.
function required(item, iconFamily) {
    if (LayoutCheck.isIcon(item, iconFamily))
        return 3
    const px = item.font.pixelSize > 0 ? item.font.pixelSize : item.font.pointSize * 96 / 72
    const bold = item.font.bold || item.font.weight >= 700
    return px >= 24 || (px >= 18.66 && bold) ? 3 : 4.5
}

// The texts and icons under `root` whose contrast falls short. Texts of
// disabled controls are exempt, as WCAG has it.
function check(root, windowColor, iconFamily) {
    const problems = []
    for (const t of LayoutCheck.texts(root, { iconFamily: iconFamily, includeIcons: true })) {
        if (!_enabled(t))
            continue
        const behind = backgroundOf(t, windowColor)
        const front = over(t.color, behind)
        const got = ratio(front, behind)
        const need = required(t, iconFamily)
        if (got < need)
            problems.push(LayoutCheck.describe(t) + " " + got.toFixed(2) + ":1, needs " + need + ":1 ("
                          + t.color + " on " + Qt.rgba(behind.r, behind.g, behind.b, 1) + ")")
    }
    return problems
}

// How many texts the check looked at, so that a test can tell it saw the screen.
function count(root, iconFamily) {
    return LayoutCheck.texts(root, { iconFamily: iconFamily, includeIcons: true }).length
}
