/*
 * Breaks styled text into lines in one pass. Split cuts the spans into words, spaces and breaks,
 * Layout measures these pieces and joins words that touch, and LineBuilder places them at a moving
 * pen until a line is full or ended. Each ended line is trimmed, measured and added to the block,
 * which Finish hands over once the last line has been ended.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace ks {
namespace {

enum class PieceKind { Word, Space, Break };

// A word, a run of spaces or a line break, in the style of one span.
struct Piece {
    PieceKind kind;
    std::string text;
    // Index into the spans given to Layout, from which size, colour and weight are looked up.
    size_t span;
    float width = 0;
};

// Holds the open line and the finished block for one layout. It keeps references to the spans,
// settings and measurer, so these must outlive it.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextSpan>& spans, const TextLayoutSettings& s, TextMeasurer& m)
        : spans_(spans), settings_(s), measurer_(m) {}

    float Measure(const std::string& text, size_t span) {
        const TextSpan& sp = spans_[span];
        // Text is measured at its pixel size and scaled back: size 40 at 0.5 pixels per unit is
        // measured at 20 and the width divided by 0.5. A scale of zero or less counts as 1, which
        // avoids dividing by zero.
        const float ppu = settings_.pixelsPerUnit > 0 ? settings_.pixelsPerUnit : 1.0f;
        return measurer_.MeasureWidth(text, sp.size * ppu, sp.bold) / ppu;
    }

    // Adds a word made of consecutive pieces (it may change style half-way).
    void AddWord(std::vector<Piece>& word) {
        float w = 0;
        for (const Piece& p : word) w += p.width;
        // With a limit of 100, a pen at 70 and a word of 40, 110 does not fit, so the word starts
        // a new line. A line without any word yet is not ended, which would only leave an empty
        // line.
        if (Wraps() && hasContent_ && penX_ + w > settings_.maxWidth) EndLine(word.front().span);
        if (Wraps() && w > settings_.maxWidth) {
            SplitWord(word);
            return;
        }
        for (Piece& p : word) Place(std::move(p));
    }
    void AddSpace(Piece p) {
        if (!hasContent_) return;  // a wrapped line does not start with the spaces that broke it
        Place(std::move(p));
    }
    void EndLine(size_t span) {
        // Trimming comes first, so trailing spaces add neither width nor, in a larger style,
        // height.
        TrimTrailingSpaces();
        TextLine line;
        line.top = top_;
        float height = 0, ascent = 0;
        const float ppu = settings_.pixelsPerUnit > 0 ? settings_.pixelsPerUnit : 1.0f;
        auto grow = [&](size_t s) {
            const FontMetrics fm = measurer_.GetMetrics(spans_[s].size * ppu, spans_[s].bold);
            // Line spacing stretches the height but not the ascent, so the baseline keeps its
            // distance from the line's top and the extra room falls below it.
            height = std::max(height, fm.lineHeight / ppu * settings_.lineSpacing);
            ascent = std::max(ascent, fm.ascent / ppu);
        };
        for (const Placed& p : placed_) grow(p.piece.span);
        // An empty line has no pieces to measure, so it takes its height from the span that ended
        // it.
        if (placed_.empty()) grow(span);
        line.height = height;
        line.ascent = ascent;
        Merge(line);
        block_.width = std::max(block_.width, line.width);
        top_ += height;
        block_.lines.push_back(std::move(line));
        placed_.clear();
        penX_ = 0;
        hasContent_ = false;
    }
    // Moves the block out, so this must be the last call, after the final EndLine.
    TextBlock Finish() {
        block_.height = top_;
        return std::move(block_);
    }

private:
    struct Placed {
        Piece piece;
        float x;
    };
    // A limit of zero or less turns wrapping off; otherwise every character would get a line of
    // its own.
    bool Wraps() const { return settings_.wrap && settings_.maxWidth > 0; }
    void Place(Piece p) {
        if (p.kind == PieceKind::Word) hasContent_ = true;
        const float w = p.width;
        placed_.push_back({std::move(p), penX_});
        penX_ += w;
    }
    void TrimTrailingSpaces() {
        while (!placed_.empty() && placed_.back().piece.kind == PieceKind::Space) {
            // The pen goes back to where the removed space began.
            penX_ = placed_.back().x;
            placed_.pop_back();
        }
    }
    // A word wider than the line goes in pieces that each fill a line.
    void SplitWord(std::vector<Piece>& word) {
        for (Piece& p : word) {
            std::string chunk;
            for (size_t pos = 0; pos < p.text.size();) {
                std::string next = chunk;
                const size_t at = pos;
                Utf8::Append(next, Utf8::Next(p.text, pos));
                const float w = Measure(next, p.span);
                // With a limit of 100 and letters 30 wide, "abcde" places "abc" at 90, since a
                // fourth letter would reach 120, and "de" goes on the next line. A single
                // character wider than the limit is still accepted on an empty line; otherwise the
                // loop would never advance.
                if (penX_ + w > settings_.maxWidth && (hasContent_ || !chunk.empty())) {
                    if (!chunk.empty()) Place({PieceKind::Word, chunk, p.span, Measure(chunk, p.span)});
                    EndLine(p.span);
                    chunk.clear();
                    // The character that did not fit is read again for the new line.
                    pos = at;
                    continue;
                }
                chunk = std::move(next);
            }
            // The rest stays on the open line, so following text can continue behind it.
            if (!chunk.empty()) Place({PieceKind::Word, chunk, p.span, Measure(chunk, p.span)});
        }
    }
    // Neighbouring pieces of one span become one run, measured whole so that kerning counts.
    void Merge(TextLine& line) {
        for (const Placed& p : placed_) {
            // The test for no runs comes first because lastSpan_ still holds the span from the
            // previous line.
            if (!line.runs.empty() && lastSpan_ == p.piece.span) {
                line.runs.back().text += p.piece.text;
                continue;
            }
            const TextSpan& sp = spans_[p.piece.span];
            line.runs.push_back({p.piece.text, p.x, 0, sp.size, sp.color, sp.bold});
            lastSpan_ = p.piece.span;
            // A placed run does not record its span, so this list keeps the indices, parallel to
            // line.runs, for measuring below.
            runSpans_.push_back(p.piece.span);
        }
        for (size_t i = 0; i < line.runs.size(); ++i) {
            PlacedRun& r = line.runs[i];
            r.width = Measure(r.text, runSpans_[i]);
            line.width = std::max(line.width, r.x + r.width);
        }
        runSpans_.clear();
    }

    const std::vector<TextSpan>& spans_;
    const TextLayoutSettings& settings_;
    TextMeasurer& measurer_;
    TextBlock block_;
    std::vector<Placed> placed_;
    std::vector<size_t> runSpans_;
    size_t lastSpan_ = 0;
    float penX_ = 0;
    float top_ = 0;
    bool hasContent_ = false;
};

// "ab  c" gives a word, one piece of two spaces and a word. A piece never crosses a span, so a
// word that changes style comes out as several neighbouring word pieces.
std::vector<Piece> Split(const std::vector<TextSpan>& spans) {
    std::vector<Piece> out;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        for (size_t i = 0; i < t.size();) {
            if (t[i] == '\n') {
                out.push_back({PieceKind::Break, "", s});
                ++i;
                continue;
            }
            const bool space = t[i] == ' ';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            out.push_back({space ? PieceKind::Space : PieceKind::Word, t.substr(i, j - i), s});
            i = j;
        }
    }
    return out;
}

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                             TextMeasurer& measurer) {
    if (spans.empty()) return {};
    LineBuilder b(spans, settings, measurer);
    std::vector<Piece> pieces = Split(spans);
    for (Piece& p : pieces) p.width = p.kind == PieceKind::Break ? 0 : b.Measure(p.text, p.span);
    std::vector<Piece> word;
    size_t lastSpan = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        lastSpan = p.span;
        if (p.kind == PieceKind::Word) {
            word.push_back(std::move(p));
            // Two word pieces in a row mean one word in several styles, such as a plain "un" and a
            // bold "do"; they are collected so that no line break falls between them just because
            // the style changes.
            if (i + 1 < pieces.size() && pieces[i + 1].kind == PieceKind::Word) continue;
            b.AddWord(word);
            word.clear();
        } else if (p.kind == PieceKind::Space) {
            b.AddSpace(std::move(p));
        } else {
            b.EndLine(p.span);
        }
    }
    // Closes the line still open. Text ending in a line break therefore gets an empty last line,
    // and spans without any text give one empty line.
    b.EndLine(lastSpan);
    return b.Finish();
}

}  // namespace ks
