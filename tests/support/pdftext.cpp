/*
 * Reads the text of a PDF back as runs with position, size and colour. Document finds the objects
 * through the cross-reference table, and Lexer and Parser turn bytes into Obj values on demand,
 * for the file's structure as well as for character maps and page content. readPage then plays a
 * page's content stream, using the fonts' maps to turn two-byte glyph codes into letters and
 * widths. Document::load() has to succeed before pages() is called, since that starts from the
 * trailer.
 */
#include "support/pdftext.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

namespace pdftext {

namespace {

struct Obj;
using ObjPtr = std::shared_ptr<const Obj>;

struct Obj {
    // Operators and the brackets "[", "]", "<<" and ">>" are all of type Word. A string that
    // merely contains "[" is a String, so isWord() does not take it for a bracket.
    enum Type { Number, Name, String, Array, Dict, Ref, Word } type = Word;
    double num = 0;
    QByteArray text;  // name (without "/"), string bytes or word
    std::vector<ObjPtr> items;
    std::map<QByteArray, ObjPtr> dict;
    int ref = 0;

    bool isWord(const char* w) const { return type == Word && text == w; }
    // Gives nullptr for a missing key and also for an object that is no dictionary, as its `dict`
    // is empty.
    ObjPtr get(const char* key) const {
        const auto it = dict.find(key);
        return it == dict.end() ? nullptr : it->second;
    }
};

ObjPtr make(Obj o) { return std::make_shared<const Obj>(std::move(o)); }

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
// The test for zero comes first because strchr() also finds the terminating zero of its list,
// which would make a zero byte a delimiter.
bool isDelimiter(char c) { return c && std::strchr("()<>[]{}/%", c) != nullptr; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Cuts bytes into tokens from a given offset on. It keeps a reference to the data, so the byte
// array must outlive the lexer and stay unchanged.
class Lexer {
public:
    Lexer(const QByteArray& data, int pos) : d_(data), pos_(pos) {}
    int pos() const { return pos_; }

    // The next token; nullptr at the end.
    ObjPtr next() {
        skipSpace();
        if (pos_ >= d_.size()) return nullptr;
        const char c = d_[pos_];
        Obj o;
        if (c == '[' || c == ']') {
            ++pos_;
            o.text = QByteArray(1, c);
            return make(o);
        }
        // Has to be tested before the single "<" below, or a dictionary would be read as a hex
        // string.
        if (c == '<' && peek(1) == '<') {
            pos_ += 2;
            o.text = "<<";
            return make(o);
        }
        if (c == '>' && peek(1) == '>') {
            pos_ += 2;
            o.text = ">>";
            return make(o);
        }
        if (c == '<') return hexString();
        if (c == '(') return literalString();
        if (c == '/') {
            ++pos_;
            o.type = Obj::Name;
            o.text = word();
            return make(o);
        }
        const QByteArray w = word();
        // word() stops at once on a character such as ")" or "}" that no branch above took.
        // Stepping over it keeps the lexer from standing still.
        if (w.isEmpty()) {  // a stray delimiter
            ++pos_;
            return next();
        }
        bool ok = false;
        const double v = w.toDouble(&ok);
        if (ok) {
            o.type = Obj::Number;
            o.num = v;
        } else {
            o.text = w;
        }
        return make(o);
    }

private:
    char peek(int ahead) const { return pos_ + ahead < d_.size() ? d_[pos_ + ahead] : '\0'; }

    void skipSpace() {
        while (pos_ < d_.size()) {
            if (isSpace(d_[pos_])) {
                ++pos_;
            } else if (d_[pos_] == '%') {
                while (pos_ < d_.size() && d_[pos_] != '\n' && d_[pos_] != '\r') ++pos_;
            } else {
                break;
            }
        }
    }

    QByteArray word() {
        const int start = pos_;
        while (pos_ < d_.size() && !isSpace(d_[pos_]) && !isDelimiter(d_[pos_])) ++pos_;
        return d_.mid(start, pos_ - start);
    }

    ObjPtr hexString() {
        ++pos_;
        QByteArray digits;
        while (pos_ < d_.size() && d_[pos_] != '>') {
            // Characters that are no hex digits, such as line breaks inside the string, are
            // skipped.
            if (hexValue(d_[pos_]) >= 0) digits += d_[pos_];
            ++pos_;
        }
        ++pos_;
        // A missing last digit counts as 0: <48F> gives the bytes 48 and F0.
        if (digits.size() % 2) digits += '0';
        Obj o;
        o.type = Obj::String;
        for (int i = 0; i < digits.size(); i += 2) o.text += char(hexValue(digits[i]) * 16 + hexValue(digits[i + 1]));
        return make(o);
    }

    ObjPtr literalString() {
        ++pos_;
        // Counts open parentheses, so that (a(b)c) ends at its last one and yields a(b)c. Escaped
        // parentheses are handled before the count and do not change it.
        int depth = 1;
        Obj o;
        o.type = Obj::String;
        while (pos_ < d_.size()) {
            const char c = d_[pos_++];
            if (c == '\\' && pos_ < d_.size()) {
                const char e = d_[pos_++];
                switch (e) {
                case 'n': o.text += '\n'; break;
                case 'r': o.text += '\r'; break;
                case 't': o.text += '\t'; break;
                case 'b': o.text += '\b'; break;
                case 'f': o.text += '\f'; break;
                default:
                    if (e >= '0' && e <= '7') {
                        int v = e - '0';
                        // Takes up to two more octal digits: \101 goes from 1 to 8 to 65, the
                        // letter A.
                        for (int k = 0; k < 2 && pos_ < d_.size() && d_[pos_] >= '0' && d_[pos_] <= '7'; ++k)
                            v = v * 8 + (d_[pos_++] - '0');
                        o.text += char(v);
                    } else {
                        o.text += e;
                    }
                }
                continue;
            }
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) break;
            o.text += c;
        }
        return make(o);
    }

    const QByteArray& d_;
    int pos_;
};

// Objects from tokens: arrays, dictionaries and references "n g R".
class Parser {
public:
    explicit Parser(Lexer& lexer) : lexer_(lexer) {}

    // Builds one complete object and calls itself for nested ones. An array or dictionary that is
    // not closed ends with the data; at the end of the data the result is nullptr.
    ObjPtr parse() {
        ObjPtr t = take();
        if (!t) return nullptr;
        if (t->isWord("[")) {
            Obj a;
            a.type = Obj::Array;
            while (ObjPtr p = peek(0)) {
                if (p->isWord("]")) {
                    take();
                    break;
                }
                a.items.push_back(parse());
            }
            return make(a);
        }
        if (t->isWord("<<")) {
            Obj d;
            d.type = Obj::Dict;
            while (ObjPtr p = peek(0)) {
                if (p->isWord(">>")) {
                    take();
                    break;
                }
                ObjPtr key = take();
                ObjPtr value = parse();
                // The value is consumed even when the key is no name, so the pairs that follow
                // stay in step.
                if (key && key->type == Obj::Name) d.dict[key->text] = value;
            }
            return make(d);
        }
        // A number may begin a reference, which only the two tokens after it can tell. "12 0 R"
        // becomes a reference to object 12, while in "12 0 m" just the 12 is returned and the
        // other two stay queued. The generation is dropped.
        if (t->type == Obj::Number) {
            ObjPtr g = peek(0);
            ObjPtr r = peek(1);
            if (g && r && g->type == Obj::Number && r->isWord("R")) {
                take();
                take();
                Obj ref;
                ref.type = Obj::Ref;
                ref.ref = int(t->num);
                return make(ref);
            }
        }
        return t;
    }

    // Fills the queue as far as needed, which moves the lexer ahead of the parser. Once a parser
    // is in use, tokens must be read through it and not from the lexer, or the queued ones are
    // lost.
    ObjPtr peek(std::size_t ahead) {
        while (ahead_.size() <= ahead) {
            ObjPtr t = lexer_.next();
            if (!t) return nullptr;
            ahead_.push_back(t);
        }
        return ahead_[ahead];
    }

    ObjPtr take() {
        if (!peek(0)) return nullptr;
        ObjPtr t = ahead_.front();
        ahead_.pop_front();
        return t;
    }

private:
    Lexer& lexer_;
    std::deque<ObjPtr> ahead_;
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // this applied first, then m
    Matrix then(const Matrix& m) const {
        // Points are row vectors, so the order matters: moving by 10 and then scaling by 2 puts
        // the origin at 20, the other way round at 10.
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d, e * m.a + f * m.c + m.e,
                e * m.b + f * m.d + m.f};
    }
    QPointF map(double x, double y) const { return {x * a + y * c + e, x * b + y * d + f}; }
};

Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

struct Font {
    // Glyph code to text; a ligature glyph may stand for several letters.
    std::map<int, QString> unicode;
    std::map<int, double> widths;  // 1/1000 of the size
};

// Holds the file's bytes and parses objects when they are first asked for. The offsets index into
// `data_`, so it must not change after load().
class Document {
public:
    bool load(const QString& path, QString* error) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(error, "cannot open " + path);
        data_ = file.readAll();
        // The search runs from the end because a file that was updated by appending has several of
        // these, and the last one is current. The 9 below is the length of the keyword.
        const int sx = data_.lastIndexOf("startxref");
        if (sx < 0) return fail(error, "no startxref");
        Lexer l(data_, sx + 9);
        ObjPtr offset = l.next();
        if (!offset || offset->type != Obj::Number) return fail(error, "bad startxref");
        Lexer x(data_, int(offset->num));
        ObjPtr kw = x.next();
        // Just the classic table is understood; a file with a cross-reference stream has an object
        // at this offset and is refused here.
        if (!kw || !kw->isWord("xref")) return fail(error, "no xref table");
        Parser p(x);
        while (true) {
            // A section starts with its first object number and its count, followed by entries of
            // three tokens: offset, generation and kind. In a section "4 2" the entries belong to
            // objects 4 and 5. Free entries, marked "f", are read but not stored. The loop
            // consumes the word "trailer", so the dictionary comes next.
            ObjPtr first = p.take();
            if (!first || first->isWord("trailer")) break;
            ObjPtr count = p.take();
            if (!count) break;
            for (int i = 0; i < int(count->num); ++i) {
                ObjPtr off = p.take();
                p.take();
                ObjPtr kind = p.take();
                if (off && kind && kind->isWord("n")) offsets_[int(first->num) + i] = int(off->num);
            }
        }
        trailer_ = p.parse();
        if (!trailer_ || trailer_->type != Obj::Dict) return fail(error, "no trailer");
        return true;
    }

    // Follows references to the object itself and passes anything else through, nullptr included.
    // The limit of 16 steps ends a chain of references that leads back to itself.
    ObjPtr resolve(ObjPtr o) {
        int guard = 0;
        while (o && o->type == Obj::Ref && guard++ < 16) o = object(o->ref);
        return o;
    }

    ObjPtr object(int number) {
        if (auto it = cache_.find(number); it != cache_.end()) return it->second;
        const auto off = offsets_.find(number);
        if (off == offsets_.end()) return nullptr;
        Lexer l(data_, off->second);
        Parser p(l);
        p.take();  // number
        p.take();  // generation
        p.take();  // "obj"
        ObjPtr o = p.parse();
        // A nullptr result is cached as well. For a stream object this holds its dictionary;
        // stream() fetches the bytes.
        cache_[number] = o;
        return o;
    }

    // The decoded data of a stream object.
    QByteArray stream(int number) {
        const auto off = offsets_.find(number);
        ObjPtr dict = object(number);
        if (off == offsets_.end() || !dict || dict->type != Obj::Dict) return {};
        int start = data_.indexOf("stream", off->second);
        if (start < 0) return {};
        start += 6;
        // The data starts after the line end that follows the keyword, which is either CR LF or LF
        // alone.
        if (data_[start] == '\r') ++start;
        if (data_[start] == '\n') ++start;
        // The length may itself be a reference to another object, hence resolve().
        ObjPtr length = resolve(dict->get("Length"));
        if (!length || length->type != Obj::Number) return {};
        QByteArray raw = data_.mid(start, int(length->num));
        ObjPtr filter = resolve(dict->get("Filter"));
        if (filter && filter->type == Obj::Name && filter->text == "FlateDecode") {
            // qUncompress() expects four big-endian bytes with the unpacked size ahead of the zlib
            // data, which a PDF does not have. An estimate is put there instead: 1000 packed bytes
            // give 54096.
            QByteArray framed(4, '\0');
            qToBigEndian<quint32>(quint32(std::min<qsizetype>(raw.size() * 50 + 4096, 0x7ffffff)), framed.data());
            return qUncompress(framed + raw);
        }
        return raw;
    }

    std::vector<ObjPtr> pages() {
        std::vector<ObjPtr> out;
        ObjPtr root = resolve(trailer_->get("Root"));
        if (root) collectPages(resolve(root->get("Pages")), out);
        return out;
    }

    Font font(ObjPtr ref) {
        Font f;
        ObjPtr font = resolve(ref);
        if (!font) return f;
        // stream() works by object number, so the character map has to be a reference. A font that
        // lacks this map or the widths keeps an empty one, and show() then falls back to "?" or to
        // no advance.
        if (ObjPtr tu = font->get("ToUnicode"); tu && tu->type == Obj::Ref) readCMap(stream(tu->ref), f);
        if (ObjPtr desc = resolve(font->get("DescendantFonts")); desc && !desc->items.empty()) {
            if (ObjPtr cid = resolve(desc->items.front())) readWidths(resolve(cid->get("W")), f);
        }
        return f;
    }

private:
    static bool fail(QString* error, const QString& text) {
        if (error) *error = text;
        return false;
    }

    // Walks the tree depth first and takes the kids in their order, which yields the pages in
    // reading order.
    void collectPages(ObjPtr node, std::vector<ObjPtr>& out) {
        if (!node) return;
        ObjPtr type = node->get("Type");
        if (type && type->text == "Page") {
            out.push_back(node);
            return;
        }
        if (ObjPtr kids = resolve(node->get("Kids")))
            for (const ObjPtr& k : kids->items) collectPages(resolve(k), out);
    }

    // Big-endian value of a character code: the bytes 01 2C give 300.
    static int code(const QByteArray& bytes) {
        int v = 0;
        for (char c : bytes) v = v * 256 + static_cast<unsigned char>(c);
        return v;
    }

    static QString utf16(const QByteArray& bytes) {
        QString s;
        // Two bytes make one UTF-16 unit, so 00 41 is "A"; characters outside the basic plane
        // arrive as two units. A single byte left at the end is ignored.
        for (int i = 0; i + 1 < bytes.size(); i += 2)
            s += QChar(char16_t(static_cast<unsigned char>(bytes[i]) * 256 + static_cast<unsigned char>(bytes[i + 1])));
        return s;
    }

    // The map's source splits into the same tokens as PDF objects, so Parser serves here too.
    // Whatever stands outside the two kinds of sections is skipped.
    static void readCMap(const QByteArray& cmap, Font& f) {
        Lexer l(cmap, 0);
        Parser p(l);
        while (ObjPtr t = p.parse()) {
            if (t->isWord("beginbfchar")) {
                while (ObjPtr src = p.parse()) {
                    if (src->isWord("endbfchar")) break;
                    ObjPtr dst = p.parse();
                    if (dst) f.unicode[code(src->text)] = utf16(dst->text);
                }
            } else if (t->isWord("beginbfrange")) {
                while (ObjPtr lo = p.parse()) {
                    if (lo->isWord("endbfrange")) break;
                    ObjPtr hi = p.parse();
                    ObjPtr dst = p.parse();
                    if (!hi || !dst) break;
                    const int from = code(lo->text);
                    const int to = code(hi->text);
                    for (int c = from; c <= to; ++c) {
                        if (dst->type == Obj::Array) {
                            // An array names one text per code; codes beyond its end stay without
                            // a mapping.
                            if (std::size_t(c - from) < dst->items.size()) f.unicode[c] = utf16(dst->items[std::size_t(c - from)]->text);
                        } else {
                            QString s = utf16(dst->text);
                            // A single text belongs to the first code, and its last unit counts up
                            // with the code: the range 5 to 7 with "A" gives A, B and C.
                            if (!s.isEmpty()) s[s.size() - 1] = QChar(char16_t(s.back().unicode() + (c - from)));
                            f.unicode[c] = s;
                        }
                    }
                }
            }
        }
    }

    // The list mixes two forms. "3 [500 600]" gives code 3 the width 500 and code 4 the width 600;
    // "10 12 700" gives 700 to the codes 10 to 12. The step of 2 or 3 items keeps the loop at the
    // start of an entry.
    static void readWidths(ObjPtr w, Font& f) {
        if (!w) return;
        const auto& items = w->items;
        for (std::size_t i = 0; i + 1 < items.size();) {
            const int first = int(items[i]->num);
            if (items[i + 1]->type == Obj::Array) {
                int c = first;
                for (const ObjPtr& v : items[i + 1]->items) f.widths[c++] = v->num;
                i += 2;
            } else if (i + 2 < items.size()) {
                for (int c = first; c <= int(items[i + 1]->num); ++c) f.widths[c] = items[i + 2]->num;
                i += 3;
            } else {
                break;
            }
        }
    }

    QByteArray data_;
    std::map<int, int> offsets_;
    std::map<int, ObjPtr> cache_;
    ObjPtr trailer_;
};

struct State {
    Matrix ctm;
    QColor fill = Qt::black;
};

// A missing operand or one of another type counts as 0, so callers need not check how many there
// are.
double number(const std::vector<ObjPtr>& ops, std::size_t i) {
    return i < ops.size() && ops[i] && ops[i]->type == Obj::Number ? ops[i]->num : 0;
}

Matrix matrixOf(const std::vector<ObjPtr>& ops) {
    return {number(ops, 0), number(ops, 1), number(ops, 2), number(ops, 3), number(ops, 4), number(ops, 5)};
}

// Three or more numbers are read as red, green and blue, a single one as grey, anything else as
// black. Operands that are no numbers, such as a pattern name, are left out first.
QColor colourOf(const std::vector<ObjPtr>& ops) {
    std::vector<double> v;
    for (const ObjPtr& o : ops) {
        if (o && o->type == Obj::Number) v.push_back(o->num);
    }
    if (v.size() >= 3) return QColor::fromRgbF(float(v[0]), float(v[1]), float(v[2]));
    if (v.size() == 1) return QColor::fromRgbF(float(v[0]), float(v[0]), float(v[0]));
    return Qt::black;
}

void readPage(Document& doc, ObjPtr page, int pageNumber, std::vector<Run>& out) {
    // Kept when the page has no box of four items. The height is needed because PDF counts y
    // upwards, while a run's position counts down from the top.
    double pageHeight = 842;
    if (ObjPtr box = doc.resolve(page->get("MediaBox")); box && box->items.size() == 4)
        pageHeight = box->items[3]->num;

    std::map<QByteArray, Font> fonts;
    if (ObjPtr res = doc.resolve(page->get("Resources"))) {
        if (ObjPtr fd = doc.resolve(res->get("Font")))
            for (const auto& [name, ref] : fd->dict) fonts[name] = doc.font(ref);
    }

    QByteArray content;
    ObjPtr contents = page->get("Contents");
    if (contents && contents->type == Obj::Ref) {
        ObjPtr target = doc.object(contents->ref);
        if (target && target->type == Obj::Array) {
            // The line break keeps the last token of one part from joining with the first token of
            // the next.
            for (const ObjPtr& r : target->items) content += doc.stream(r->ref) + '\n';
        } else {
            content = doc.stream(contents->ref);
        }
    } else if (contents && contents->type == Obj::Array) {
        for (const ObjPtr& r : contents->items) content += doc.stream(r->ref) + '\n';
    }

    // Starts with one state, and "Q" does not remove the last, so back() is valid throughout.
    std::vector<State> stack(1);
    // `tm` moves along with the glyphs, while `tlm` stays at the start of the line, from which
    // "Td" measures.
    Matrix tm, tlm;
    const Font* font = nullptr;
    double size = 0;
    Run run;
    bool inRun = false;

    // Closes the current run and starts an empty one. Calling it without an open run adds nothing,
    // so "BT" directly after "ET" is harmless.
    const auto finish = [&] {
        // ligature glyphs ("ﬀ") read back as their letters
        run.text = run.text.normalized(QString::NormalizationForm_KC);
        if (inRun && !run.text.isEmpty()) out.push_back(run);
        inRun = false;
        run = Run();
    };
    const auto show = [&](const QByteArray& bytes) {
        for (int i = 0; i + 1 < bytes.size(); i += 2) {
            const int glyph = static_cast<unsigned char>(bytes[i]) * 256 + static_cast<unsigned char>(bytes[i + 1]);
            const Matrix m = tm.then(stack.back().ctm);
            // At size 12 a width of 600 moves 7.2 units on; a glyph without a known width does not
            // move at all.
            const double advance = (font && font->widths.count(glyph) ? font->widths.at(glyph) : 0) / 1000.0 * size;
            QString ch = font && font->unicode.count(glyph) ? font->unicode.at(glyph) : QStringLiteral("?");
            if (ch == QStringLiteral("\t")) ch = QStringLiteral(" ");
            const QPointF origin = m.map(0, 0);
            // The first glyph settles page, position, size and colour. Later glyphs in the run
            // only add text and push `endX` on, even if the colour has changed since.
            if (!inRun) {
                inRun = true;
                run.page = pageNumber;
                run.position = QPointF(origin.x(), pageHeight - origin.y());
                // The length of the matrix's vertical axis scales the size, whatever its
                // direction: size 12 under a factor of 0.75 or -0.75 gives 9.
                run.fontSize = size * std::hypot(m.c, m.d);
                run.color = stack.back().fill;
            }
            run.text += ch;
            run.endX = m.map(advance, 0).x();
            // The shift is applied before `tm`, so it is measured in text units and gets scaled
            // and turned with the text.
            tm = translation(advance, 0).then(tm);
        }
    };

    Lexer lexer(content, 0);
    Parser parser(lexer);
    std::vector<ObjPtr> ops;
    while (ObjPtr t = parser.parse()) {
        // Operands precede their operator, so they are collected until a word arrives.
        if (t->type != Obj::Word) {
            ops.push_back(t);
            continue;
        }
        const QByteArray& op = t->text;
        if (op == "q") {
            stack.push_back(stack.back());
        } else if (op == "Q") {
            if (stack.size() > 1) stack.pop_back();
        } else if (op == "cm") {
            // The new matrix applies first and the existing one after it, so nested
            // transformations add up from the inside out.
            stack.back().ctm = matrixOf(ops).then(stack.back().ctm);
        } else if (op == "BT") {
            // A run reaches from "BT" to "ET": several shows and line moves in between join into
            // one run, positioned at its first glyph.
            tm = tlm = Matrix();
            finish();
        } else if (op == "ET") {
            finish();
        } else if (op == "Tf") {
            // Without a matching font entry the pointer is null, and glyphs are shown as "?" with
            // no advance.
            const auto it = ops.size() >= 2 && ops[0] ? fonts.find(ops[0]->text) : fonts.end();
            font = it == fonts.end() ? nullptr : &it->second;
            size = number(ops, 1);
        } else if (op == "Tm") {
            tm = tlm = matrixOf(ops);
        } else if (op == "Td" || op == "TD") {
            tlm = translation(number(ops, 0), number(ops, 1)).then(tlm);
            tm = tlm;
        } else if (op == "Tj") {
            if (!ops.empty() && ops.back()) show(ops.back()->text);
        } else if (op == "TJ") {
            if (!ops.empty() && ops.back() && ops.back()->type == Obj::Array) {
                for (const ObjPtr& item : ops.back()->items) {
                    if (item->type == Obj::String) show(item->text);
                    else tm = translation(-item->num / 1000.0 * size, 0).then(tm);
                }
            }
        } else if (op == "rg" || op == "sc" || op == "scn" || op == "g") {
            stack.back().fill = colourOf(ops);
        }
        // Also reached for operators that are not handled; otherwise their operands would be taken
        // for those of the next one.
        ops.clear();
    }
    // Keeps the text of content that stops before its "ET".
    finish();
}

}  // namespace

// Pages are numbered from 1. An empty result can also mean a document without text; a file that
// load() refuses sets `error` too, if it is given.
std::vector<Run> readRuns(const QString& path, QString* error) {
    Document doc;
    if (!doc.load(path, error)) return {};
    std::vector<Run> out;
    int number = 0;
    for (const ObjPtr& page : doc.pages()) readPage(doc, page, ++number, out);
    return out;
}

}  // namespace pdftext
