.pragma library

// Checks of what a screen draws, for Qt Quick Test cases: every visible text
// has a drawn size, is not cut (unless it is allowed to elide), does not lie
// over another text nor over a control's indicator, and lies inside the
// window or inside a scrolling area that can bring it into view. Each check
// returns a list of problems as readable lines; an empty list means the
// screen passed.

function _isText(item) {
    return item && typeof item.truncated === "boolean" && item.lineCount !== undefined
        && item.elide !== undefined && typeof item.text === "string"
}

function isFlickable(item) {
    return item && item.contentY !== undefined && item.contentHeight !== undefined
        && item.flicking !== undefined
}

// A text set in the icon font draws a glyph, not words.
function isIcon(item, iconFamily) {
    return item.font !== undefined && item.font.family === iconFamily
}

// Shown and not faded out, counting every ancestor.
function isShown(item) {
    if (!item.visible)
        return false
    for (let at = item; at; at = at.parent) {
        if (at.opacity !== undefined && at.opacity <= 0.01)
            return false
    }
    return true
}

function describe(item) {
    const name = item.objectName ? " (" + item.objectName + ")" : ""
    return "\"" + String(item.text).substring(0, 40) + "\"" + name
}

// Every shown text item with content under `root`, in tree order.
function texts(root, options) {
    const iconFamily = options && options.iconFamily
    const includeIcons = options && options.includeIcons
    const found = []
    const walk = item => {
        if (!item || !isShown(item))
            return
        if (_isText(item) && item.text.length > 0 && (includeIcons || !iconFamily || !isIcon(item, iconFamily)))
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    return found
}

// The rectangle a text's glyphs cover, in the coordinates of `target`.
function drawnRect(item, target) {
    const w = item.contentWidth
    const h = item.contentHeight
    const ha = item.effectiveHorizontalAlignment !== undefined ? item.effectiveHorizontalAlignment
                                                                : item.horizontalAlignment
    const va = item.verticalAlignment
    const left = ha === 2 /* AlignRight */ ? item.width - w : ha === 4 /* AlignHCenter */ ? (item.width - w) / 2 : 0
    const top = va === 64 /* AlignBottom */ ? item.height - h : va === 128 /* AlignVCenter */ ? (item.height - h) / 2 : 0
    const at = item.mapToItem(target, left, top)
    return { x: at.x, y: at.y, width: w, height: h }
}

function _intersect(a, b) {
    const x = Math.max(a.x, b.x)
    const y = Math.max(a.y, b.y)
    const right = Math.min(a.x + a.width, b.x + b.width)
    const bottom = Math.min(a.y + a.height, b.y + b.height)
    return { x: x, y: y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) }
}

// The part of a rectangle (in `target` coordinates) that the clipping
// ancestors of `item` let through.
function visiblePart(item, rect, target) {
    let part = rect
    for (let at = item.parent; at; at = at.parent) {
        if (at.clip) {
            const corner = at.mapToItem(target, 0, 0)
            part = _intersect(part, { x: corner.x, y: corner.y, width: at.width, height: at.height })
        }
    }
    return part
}

function nearestFlickable(item) {
    for (let at = item.parent; at; at = at.parent) {
        if (isFlickable(at))
            return at
    }
    return null
}

// The problems of the shown texts under `root`, drawn in `window` (an item
// covering the window, e.g. its contentItem). options.allowElided: object
// names of texts that may elide on purpose; options.iconFamily: the icon
// font, whose glyphs are left out.
function check(root, window, options) {
    const allowElided = (options && options.allowElided) || []
    const problems = []
    const items = texts(root, options)
    const rects = []
    for (const t of items) {
        const rect = drawnRect(t, window)
        if (!(t.width > 0 && t.height > 0 && t.contentWidth > 0 && t.contentHeight > 0)) {
            problems.push(describe(t) + " has no drawn size (" + t.width + "x" + t.height + ")")
            continue
        }
        if (t.truncated && allowElided.indexOf(t.objectName) < 0)
            problems.push(describe(t) + " is cut (" + t.width + " px for " + t.contentWidth + ")")
        // Glyphs beyond the box overlap what lies next to it.
        if (t.contentWidth > t.width + 1 && t.wrapMode === 0 && t.elide === 0)
            problems.push(describe(t) + " is wider than its box (" + t.contentWidth + " > " + t.width + ")")
        if (t.font.pixelSize > 0 && t.font.pixelSize < 10)
            problems.push(describe(t) + " is set at " + t.font.pixelSize + " px")

        // Inside the window, or reachable by scrolling.
        const inWindow = rect.x >= -1 && rect.y >= -1 && rect.x + rect.width <= window.width + 1
            && rect.y + rect.height <= window.height + 1
        const flick = nearestFlickable(t)
        if (flick) {
            // A list's content may start before 0 (originX/originY).
            const inContent = t.mapToItem(flick.contentItem, 0, 0)
            const top = flick.originY !== undefined ? flick.originY : 0
            const left = flick.originX !== undefined ? flick.originX : 0
            const reachable = inContent.y >= top - 1
                && inContent.y + t.height <= top + Math.max(flick.contentHeight, flick.height) + 1
                && inContent.x >= left - 1 && inContent.x + t.width <= left + Math.max(flick.contentWidth, flick.width) + 1
            const port = flick.mapToItem(window, 0, 0)
            const portInWindow = port.x >= -1 && port.y >= -1 && port.x + flick.width <= window.width + 1
                && port.y + flick.height <= window.height + 1
            if (!reachable)
                problems.push(describe(t) + " lies outside the scrolling area's content")
            else if (!portInWindow && !inWindow)
                problems.push(describe(t) + " scrolls inside an area that is itself outside the window")
        } else if (!inWindow) {
            problems.push(describe(t) + " lies outside the window at " + JSON.stringify(rect))
        }
        rects.push({ item: t, rect: visiblePart(t, rect, window) })
    }

    for (let i = 0; i < rects.length; ++i) {
        for (let j = i + 1; j < rects.length; ++j) {
            const overlap = _intersect(rects[i].rect, rects[j].rect)
            if (overlap.width > 1 && overlap.height > 1)
                problems.push(describe(rects[i].item) + " overlaps " + describe(rects[j].item))
        }
    }

    // No text lies over a control's indicator (a radio's circle, a check
    // box's box), on either side of it.
    for (const control of indicated(root)) {
        const box = control.indicator
        const at = box.mapToItem(window, 0, 0)
        const drawn = visiblePart(box, { x: at.x, y: at.y, width: box.width, height: box.height }, window)
        for (const r of rects) {
            const overlap = _intersect(drawn, r.rect)
            if (overlap.width > 1 && overlap.height > 1)
                problems.push(describe(r.item) + " lies over the indicator of "
                              + (control.objectName || String(control)))
        }
    }
    return problems
}

// Every shown control under `root` with a shown indicator beside its text
// (radio buttons, check boxes, switches).
function indicated(root) {
    const found = []
    const walk = item => {
        if (!item || !isShown(item))
            return
        if (item.checkable !== undefined && item.indicator && item.indicator.visible
                && item.indicator.width > 0 && typeof item.text === "string" && item.text.length > 0)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    return found
}

// Why the control holding the focus cannot be seen, or "" when it can: it is
// shown, and the whole of it lies inside the window and inside every area
// that clips it (a scroll area must have brought it into view).
function focusProblem(item, window) {
    const name = item.objectName ? item.objectName : String(item)
    if (!isShown(item))
        return name + " has the focus but is not shown"
    if (!(item.width > 0 && item.height > 0))
        return name + " has the focus but no size"
    const at = item.mapToItem(window, 0, 0)
    const rect = { x: at.x, y: at.y, width: item.width, height: item.height }
    const seen = _intersect(visiblePart(item, rect, window), { x: 0, y: 0, width: window.width, height: window.height })
    if (seen.width < rect.width - 1 || seen.height < rect.height - 1)
        return name + " has the focus but only " + Math.round(seen.width) + "x" + Math.round(seen.height)
            + " of its " + Math.round(rect.width) + "x" + Math.round(rect.height) + " at " + JSON.stringify(rect)
            + " are in view"
    return ""
}
