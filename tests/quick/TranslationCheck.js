.pragma library

// Finds texts that did not go through the translations, on a screen made
// while the test's made-up language is on: each translated text then stands
// between ⟦ and ⟧, so any shown text or accessible name with a word of
// three letters or more outside the marks was written into the screen
// as it is. Numbers, dates in digits, single letters and icons have no such
// word.

const word = /[A-Za-z]{3,}/

function _marked(text) {
    // What lies outside every marked stretch, the innermost first (a
    // translated text may hold another: a prayer's name in a sentence).
    let outside = String(text)
    for (let before = ""; before !== outside;) {
        before = outside
        outside = outside.replace(/\u27E6[^\u27E6\u27E7]*\u27E7/g, "")
    }
    return outside
}

function untranslated(text) {
    return word.test(_marked(text))
}

function _shown(item) {
    if (!item.visible)
        return false
    for (let at = item; at; at = at.parent) {
        if (at.opacity !== undefined && at.opacity <= 0.01)
            return false
    }
    return true
}

// Every shown text and accessible name under `root` that is not marked, as
// readable lines; `count` (an object) gets how many were looked at.
function check(root, iconFamily, count) {
    const problems = []
    let seen = 0
    const walk = item => {
        if (!item || !_shown(item))
            return
        const icon = item.font !== undefined && item.font.family === iconFamily
        if (!icon && typeof item.text === "string" && item.text.length > 0 && item.truncated !== undefined) {
            ++seen
            if (untranslated(item.text))
                problems.push("text \"" + item.text + "\"" + (item.objectName ? " (" + item.objectName + ")" : ""))
        }
        const accessible = item.Accessible ? item.Accessible.name : ""
        if (accessible && accessible.length > 0) {
            ++seen
            if (untranslated(accessible))
                problems.push("name \"" + accessible + "\"" + (item.objectName ? " (" + item.objectName + ")" : ""))
        }
        for (let i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    if (count)
        count.seen = seen
    return problems
}
