// The drawing part of the web layer: transforms, views, shapes, sprites,
// textures, and the targets they are drawn on, through WebGL 1 on the page's
// canvas or, without GL, by the layer itself into a picture in memory.

#include <algorithm>
#include <cmath>
#include <cstring>

#include <GLES2/gl2.h>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Graphics/View.hpp>

#include "web/gl.h"

namespace sf {

// ---- Transform ----

const Transform Transform::Identity;
// Objects at namespace scope in one file are initialised in the order they are defined, so
// Identity is already built when this one is. Keep the two lines in this order.
const RenderStates RenderStates::Default;

Transform::Transform() : Transform(1, 0, 0, 0, 1, 0, 0, 0, 1) {}

// GL's column order: m[0] m[4] m[12] is the first row.
Transform::Transform(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22)
    : m{a00, a10, 0, a20, a01, a11, 0, a21, 0, 0, 1, 0, a02, a12, 0, a22} {}

// The adjugate divided by the determinant, on the nine entries of the 3x3 part; the other seven of
// the sixteen are fixed by the constructor and play no part.
Transform Transform::getInverse() const {
    const float det = m[0] * (m[15] * m[5] - m[7] * m[13]) - m[1] * (m[15] * m[4] - m[7] * m[12]) +
                      m[3] * (m[13] * m[4] - m[5] * m[12]);
    // A transform that flattens the plane, such as scale(0, 1), has no inverse. Identity comes
    // back instead of a division by zero, and the caller gets no other sign of it.
    if (det == 0.f)
        return Identity;
    return Transform(
        (m[15] * m[5] - m[7] * m[13]) / det, -(m[15] * m[4] - m[7] * m[12]) / det, (m[13] * m[4] - m[5] * m[12]) / det,
        -(m[15] * m[1] - m[3] * m[13]) / det, (m[15] * m[0] - m[3] * m[12]) / det, -(m[13] * m[0] - m[1] * m[12]) / det,
        (m[7] * m[1] - m[3] * m[5]) / det, -(m[7] * m[0] - m[3] * m[4]) / det, (m[5] * m[0] - m[1] * m[4]) / det);
}

// Only the first two rows are used: x and y are not divided by a third coordinate, so this suits
// moves, turns and scales, not perspective.
Vector2f Transform::transformPoint(float x, float y) const {
    return Vector2f(m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]);
}

// The upright box round the four moved corners, so a turned rectangle gives a box that is usually
// larger than itself. A 2 by 1 rectangle at the origin turned by 90 degrees gives left -1, top 0,
// width 1, height 2.
FloatRect Transform::transformRect(const FloatRect& r) const {
    const Vector2f p[4] = {transformPoint(r.left, r.top), transformPoint(r.left, r.top + r.height),
                           transformPoint(r.left + r.width, r.top), transformPoint(r.left + r.width, r.top + r.height)};
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const Vector2f& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return FloatRect(x0, y0, x1 - x0, y1 - y0);
}

// The product is this times o, so a point meets o first and the older transform after.
// translate(10, 0) then scale(2, 2) takes x = 1 to 12; called the other way round they take it to
// 22.
Transform& Transform::combine(const Transform& o) {
    // Both pointers look into live matrices, and o may be this very object. That works because the
    // nine sums are finished in a temporary before the assignment overwrites m.
    const float* a = m;
    const float* b = o.m;
    *this = Transform(a[0] * b[0] + a[4] * b[1] + a[12] * b[3], a[0] * b[4] + a[4] * b[5] + a[12] * b[7],
                      a[0] * b[12] + a[4] * b[13] + a[12] * b[15], a[1] * b[0] + a[5] * b[1] + a[13] * b[3],
                      a[1] * b[4] + a[5] * b[5] + a[13] * b[7], a[1] * b[12] + a[5] * b[13] + a[13] * b[15],
                      a[3] * b[0] + a[7] * b[1] + a[15] * b[3], a[3] * b[4] + a[7] * b[5] + a[15] * b[7],
                      a[3] * b[12] + a[7] * b[13] + a[15] * b[15]);
    return *this;
}

Transform& Transform::translate(float x, float y) { return combine(Transform(1, 0, x, 0, 1, y, 0, 0, 1)); }

Transform& Transform::rotate(float graus) {
    const float r = graus * 3.141592654f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return combine(Transform(c, -s, 0, s, c, 0, 0, 0, 1));
}

Transform& Transform::rotate(float graus, float cx, float cy) {
    const float r = graus * 3.141592654f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    // The last column makes up for the shift a turn about (0, 0) would give, so that (cx, cy)
    // lands on itself: c * cx - s * cy + cx * (1 - c) + cy * s = cx.
    return combine(Transform(c, -s, cx * (1 - c) + cy * s, s, c, cy * (1 - c) - cx * s, 0, 0, 1));
}

Transform& Transform::scale(float fx, float fy) { return combine(Transform(fx, 0, 0, 0, fy, 0, 0, 0, 1)); }

Transform& Transform::scale(float fx, float fy, float cx, float cy) {
    // The same idea for scaling: cx * fx + cx * (1 - fx) = cx, so the given centre stays where it
    // is.
    return combine(Transform(fx, 0, cx * (1 - fx), 0, fy, cy * (1 - fy), 0, 0, 1));
}

// Works on a copy, as combine() changes the object it is called on; the operator *= below changes
// its left side.
Transform operator*(const Transform& a, const Transform& b) { return Transform(a).combine(b); }
Transform& operator*=(Transform& a, const Transform& b) { return a.combine(b); }
Vector2f operator*(const Transform& t, const Vector2f& p) { return t.transformPoint(p); }
bool operator==(const Transform& a, const Transform& b) {
    // Compares the bytes, not the numbers: 0 and -0 count as different, and two matrices that
    // differ by a rounding error are not equal.
    return std::memcmp(a.getMatrix(), b.getMatrix(), 16 * sizeof(float)) == 0;
}
bool operator!=(const Transform& a, const Transform& b) { return !(a == b); }

// ---- Transformable ----

void Transformable::setPosition(float x, float y) {
    posicao = Vector2f(x, y);
    // The setters only raise the flags; the matrices are worked out at the next get, so several
    // changes in a row cost one calculation. A new setter must raise both, or one of the getters
    // would return an old matrix.
    mudou = inversaMudou = true;
}
void Transformable::setRotation(float graus) {
    // fmod keeps the sign of its first argument, hence the added turn for negatives: 450 becomes
    // 90, and -90 becomes 270. The stored angle is not negative.
    rotacao = std::fmod(graus, 360.f);
    if (rotacao < 0)
        rotacao += 360.f;
    mudou = inversaMudou = true;
}
void Transformable::setScale(float fx, float fy) {
    escala = Vector2f(fx, fy);
    mudou = inversaMudou = true;
}
void Transformable::setOrigin(float x, float y) {
    origem = Vector2f(x, y);
    mudou = inversaMudou = true;
}

// Scaled and turned about the origin, then the origin put at the position.
const Transform& Transformable::getTransform() const {
    if (mudou) {
        // The angle is negated and the signs of s in the matrix are swapped to match, which
        // together make a turn by +rotacao, clockwise on a screen with y down.
        const float angulo = -rotacao * 3.141592654f / 180.f;
        const float c = std::cos(angulo), s = std::sin(angulo);
        const float sxc = escala.x * c, syc = escala.y * c, sxs = escala.x * s, sys = escala.y * s;
        // tx and ty are chosen so that the origin lands exactly on the position. With origin (5,
        // 5), scale 2, no rotation and position (100, 50) they are 90 and 40, and (5, 5) goes to
        // (100, 50).
        const float tx = -origem.x * sxc - origem.y * sys + posicao.x;
        const float ty = origem.x * sxs - origem.y * syc + posicao.y;
        transformacao = Transform(sxc, sys, tx, -sxs, syc, ty, 0, 0, 1);
        mudou = false;
    }
    return transformacao;
}

const Transform& Transformable::getInverseTransform() const {
    if (inversaMudou) {
        // getTransform() refreshes the forward matrix first if it is out of date. It lowers only
        // its own flag, which is why the inverse needs a second one: otherwise reading the
        // transform would hide that the inverse is old.
        inversa = getTransform().getInverse();
        inversaMudou = false;
    }
    return inversa;
}

// ---- View ----

View::View() : View(FloatRect(0, 0, 1000, 1000)) {}
View::View(const FloatRect& r) { reset(r); }
View::View(const Vector2f& c, const Vector2f& t) : centro(c), tamanho(t) {}

void View::setCenter(float x, float y) {
    centro = Vector2f(x, y);
    mudou = inversaMudou = true;
}
void View::setSize(float largura, float altura) {
    tamanho = Vector2f(largura, altura);
    mudou = inversaMudou = true;
}
void View::setRotation(float graus) {
    rotacao = std::fmod(graus, 360.f);
    if (rotacao < 0)
        rotacao += 360.f;
    mudou = inversaMudou = true;
}
// No flag is raised, since the viewport does not enter the matrix: the target applies it
// separately, in getViewport().
void View::setViewport(const FloatRect& v) { porta = v; }
// Sets the centre, size and rotation together but leaves the viewport as it was.
void View::reset(const FloatRect& r) {
    centro = Vector2f(r.left + r.width / 2.f, r.top + r.height / 2.f);
    tamanho = Vector2f(r.width, r.height);
    rotacao = 0;
    mudou = inversaMudou = true;
}

// From the world to GL's -1..1 square, y up.
const Transform& View::getTransform() const {
    if (mudou) {
        const float angulo = rotacao * 3.141592654f / 180.f;
        const float c = std::cos(angulo), s = std::sin(angulo);
        // tx and ty keep the view's centre fixed while the world turns about it; the scaling that
        // follows then takes that centre to (0, 0).
        const float tx = -centro.x * c - centro.y * s + centro.x;
        const float ty = centro.x * s - centro.y * c + centro.y;
        // The size must not be 0 on either axis. b is negative because the world's y goes down and
        // GL's goes up. A view of 800 by 600 centred on (400, 300) has a = 0.0025, ca = -1 and cb
        // = 1, so (0, 0) goes to (-1, 1) and (800, 600) to (1, -1).
        const float a = 2.f / tamanho.x, b = -2.f / tamanho.y;
        const float ca = -a * centro.x, cb = -b * centro.y;
        transformacao = Transform(a * c, a * s, a * tx + ca, -b * s, b * c, b * ty + cb, 0, 0, 1);
        mudou = false;
    }
    return transformacao;
}

const Transform& View::getInverseTransform() const {
    if (inversaMudou) {
        inversa = getTransform().getInverse();
        inversaMudou = false;
    }
    return inversa;
}

// ---- VertexArray, Shape, RectangleShape, Sprite ----

FloatRect VertexArray::getBounds() const {
    // The first vertex starts off the minimum and maximum below, so an empty array has to leave
    // here, with an empty rectangle.
    if (vertices.empty())
        return FloatRect();
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return FloatRect(x0, y0, x1 - x0, y1 - y0);
}

void VertexArray::draw(RenderTarget& alvo, RenderStates estados) const {
    if (!vertices.empty())
        alvo.draw(vertices.data(), vertices.size(), tipo, estados);
}

void Shape::setTexture(const Texture* t, bool resetRect) {
    // The rectangle becomes the whole picture when asked, or when this is the first texture and no
    // rectangle was chosen yet. This reads the old textura, so it has to come before the
    // assignment. Passing null drops the texture and keeps the rectangle.
    if (t != nullptr && (resetRect || (textura == nullptr && retanguloDaTextura == IntRect())))
        setTextureRect(IntRect(0, 0, static_cast<int>(t->getSize().x), static_cast<int>(t->getSize().y)));
    textura = t;
}

void Shape::setTextureRect(const IntRect& r) {
    retanguloDaTextura = r;
    ajustarCoordenadas();
}

void Shape::setFillColor(const Color& c) {
    corDoPreenchimento = c;
    pintarPreenchimento();
}

void Shape::setOutlineColor(const Color& c) {
    corDoContorno = c;
    pintarContorno();
}

void Shape::setOutlineThickness(float e) {
    espessura = e;
    // The thickness moves the outline's points and the outer bounds, so everything is rebuilt
    // here, while a change of colour only repaints the vertices it has.
    update();
}

// The fill as a fan from the first point: the shapes are convex.
void Shape::update() {
    const std::size_t n = getPointCount();
    // Fewer than three points enclose nothing: both arrays and both bounds are emptied, so a shape
    // that shrinks to this leaves no old geometry behind.
    if (n < 3) {
        preenchimento.resize(0);
        contorno.resize(0);
        limitesInternos = limites = FloatRect();
        return;
    }
    preenchimento.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        preenchimento[k].position = getPoint(k);
    // The inner bounds must be known before the texture coordinates and the outline are made, as
    // both read them; the outline also reads the fill's positions. Derived shapes have to call
    // update() whenever their points change.
    limitesInternos = preenchimento.getBounds();
    pintarPreenchimento();
    ajustarCoordenadas();
    refazerContorno();
}

void Shape::pintarPreenchimento() {
    for (std::size_t k = 0; k < preenchimento.getVertexCount(); ++k)
        preenchimento[k].color = corDoPreenchimento;
}

void Shape::ajustarCoordenadas() {
    for (std::size_t k = 0; k < preenchimento.getVertexCount(); ++k) {
        // A point's place in the bounds, from 0 to 1, is carried over to the texture rectangle, in
        // texture pixels. A point at x = 50 in a box from 0 to 100 wide, with a rectangle of left
        // 16 and width 32, gets 32. A box without width would divide by zero, so its fraction is
        // 0.
        const float fx = limitesInternos.width > 0
                             ? (preenchimento[k].position.x - limitesInternos.left) / limitesInternos.width
                             : 0;
        const float fy = limitesInternos.height > 0
                             ? (preenchimento[k].position.y - limitesInternos.top) / limitesInternos.height
                             : 0;
        preenchimento[k].texCoords.x =
            static_cast<float>(retanguloDaTextura.left) + static_cast<float>(retanguloDaTextura.width) * fx;
        preenchimento[k].texCoords.y =
            static_cast<float>(retanguloDaTextura.top) + static_cast<float>(retanguloDaTextura.height) * fy;
    }
}

// Each corner pushed out along the bisector of its two edges, as a strip of
// inner and outer points.
void Shape::refazerContorno() {
    const std::size_t n = preenchimento.getVertexCount();
    // Without an outline the outer bounds are the fill's own, and must still be set here, or those
    // of an earlier outline would remain.
    if (espessura == 0.f || n < 3) {
        contorno.resize(0);
        limites = limitesInternos;
        return;
    }
    // One pair of points for each corner and one more pair that repeats the first, to close the
    // ring: a rectangle has 10 vertices, which make 8 triangles.
    contorno.resize((n + 1) * 2);
    Vector2f centro(limitesInternos.left + limitesInternos.width / 2, limitesInternos.top + limitesInternos.height / 2);
    for (std::size_t k = 0; k < n; ++k) {
        const Vector2f p0 = preenchimento[k == 0 ? n - 1 : k - 1].position;
        const Vector2f p1 = preenchimento[k].position;
        const Vector2f p2 = preenchimento[(k + 1) % n].position;
        // The unit normal of the edge from a to b, turned to point away from the centre, so the
        // points may be listed either way round. Two equal points give no direction, and the
        // normal stays (0, 0) instead of dividing by zero.
        auto normal = [&centro](Vector2f a, Vector2f b, Vector2f p) {
            Vector2f d(a.y - b.y, b.x - a.x);
            const float l = std::sqrt(d.x * d.x + d.y * d.y);
            if (l != 0.f)
                d /= l;
            // Outwards, away from the centre.
            if ((p.x - centro.x) * d.x + (p.y - centro.y) * d.y < 0)
                d = -d;
            return d;
        };
        const Vector2f n1 = normal(p0, p1, p1), n2 = normal(p1, p2, p1);
        // Dividing by 1 + n1.n2 makes the offset reach exactly one thickness out from both edges,
        // so the border is equally wide along each. At a square corner with normals (0, -1) and
        // (1, 0) the factor is 1 and the offset (1, -1): a thickness of 5 moves the corner by (5,
        // -5). Opposite normals make the factor 0, and n1 alone is used.
        const float fator = 1.f + (n1.x * n2.x + n1.y * n2.y);
        const Vector2f d = fator != 0.f ? (n1 + n2) / fator : n1;
        // Even vertices lie on the shape's edge and odd ones at the offset. A negative thickness
        // puts the odd ones inside, and the bounds taken from all of them still hold.
        contorno[k * 2].position = p1;
        contorno[k * 2 + 1].position = p1 + d * espessura;
    }
    contorno[n * 2] = contorno[0];
    contorno[n * 2 + 1] = contorno[1];
    pintarContorno();
    limites = contorno.getBounds();
}

void Shape::pintarContorno() {
    for (std::size_t k = 0; k < contorno.getVertexCount(); ++k)
        contorno[k].color = corDoContorno;
}

void Shape::draw(RenderTarget& alvo, RenderStates estados) const {
    // estados is a copy, so this changes nothing for the caller. The shape's own transform goes on
    // the right: it acts on the points first, and whatever the caller passed acts after it.
    estados.transform *= getTransform();
    estados.texture = textura;
    alvo.draw(preenchimento, estados);
    if (espessura != 0.f) {
        // The outline is plain colour, drawn after the fill and so over it. Its vertices are never
        // given texture coordinates here, so the texture has to be taken off.
        estados.texture = nullptr;
        alvo.draw(contorno, estados);
    }
}

RectangleShape::RectangleShape(const Vector2f& t) { setSize(t); }

void RectangleShape::setSize(const Vector2f& t) {
    tamanho = t;
    update();
}

Vector2f RectangleShape::getPoint(std::size_t k) const {
    // The corners run round the rectangle, clockwise on a screen with y down, as the fan and the
    // outline need neighbours to be next to each other. Any other index gives the first corner.
    switch (k) {
    default:
    case 0: return Vector2f(0, 0);
    case 1: return Vector2f(tamanho.x, 0);
    case 2: return Vector2f(tamanho.x, tamanho.y);
    case 3: return Vector2f(0, tamanho.y);
    }
}

Sprite::Sprite(const Texture& t) { setTexture(t, true); }
Sprite::Sprite(const Texture& t, const IntRect& r) {
    setTexture(t);
    setTextureRect(r);
}

void Sprite::setTexture(const Texture& t, bool resetRect) {
    if (resetRect || (textura == nullptr && retangulo == IntRect()))
        setTextureRect(IntRect(0, 0, static_cast<int>(t.getSize().x), static_cast<int>(t.getSize().y)));
    // Only the address is kept: the texture must outlive the sprite, and must not move while the
    // sprite uses it.
    textura = &t;
}

void Sprite::setTextureRect(const IntRect& r) {
    if (r == retangulo)
        return;
    retangulo = r;
    refazerPosicoes();
    refazerCoordenadas();
}

void Sprite::setColor(const Color& c) {
    for (Vertex& v : vertices)
        v.color = c;
}

FloatRect Sprite::getLocalBounds() const {
    // The size drawn is positive even when the rectangle's width or height is negative, since a
    // negative one means a mirrored picture, not a place to the left or above.
    return FloatRect(0, 0, static_cast<float>(std::abs(retangulo.width)),
                     static_cast<float>(std::abs(retangulo.height)));
}

// A strip: top-left, bottom-left, top-right, bottom-right.
void Sprite::refazerPosicoes() {
    const FloatRect b = getLocalBounds();
    vertices[0].position = Vector2f(0, 0);
    vertices[1].position = Vector2f(0, b.height);
    vertices[2].position = Vector2f(b.width, 0);
    vertices[3].position = Vector2f(b.width, b.height);
}

void Sprite::refazerCoordenadas() {
    const auto l = static_cast<float>(retangulo.left), t = static_cast<float>(retangulo.top);
    // A negative width puts r to the left of l, which mirrors the picture. Left 32 and width -32
    // give l = 32 and r = 0 on a sprite still 32 wide.
    const float r = l + static_cast<float>(retangulo.width), b = t + static_cast<float>(retangulo.height);
    vertices[0].texCoords = Vector2f(l, t);
    vertices[1].texCoords = Vector2f(l, b);
    vertices[2].texCoords = Vector2f(r, t);
    vertices[3].texCoords = Vector2f(r, b);
}

void Sprite::draw(RenderTarget& alvo, RenderStates estados) const {
    if (textura == nullptr)
        return;
    estados.transform *= getTransform();
    estados.texture = textura;
    alvo.draw(vertices, 4, TriangleStrip, estados);
}

// ---- Texture ----

Texture::Texture() = default;

// The GL name is left out on purpose of ownership: each object deletes its own in the destructor,
// so a shared one would be deleted twice. The copy has the pixels and gets a GL texture of its own
// through nomeGL().
Texture::Texture(const Texture& outra) : imagem(outra.imagem), suave(outra.suave), repetida(outra.repetida) {}

Texture& Texture::operator=(const Texture& outra) {
    if (this != &outra) {
        imagem = outra.imagem;
        suave = outra.suave;
        repetida = outra.repetida;
        mudou();
    }
    return *this;
}

Texture::~Texture() { gl::apagarTextura(nome); }

bool Texture::create(unsigned int largura, unsigned int altura) {
    // A size of 0 or above the limit is refused before anything changes, so the old picture
    // survives a failed call.
    if (largura == 0 || altura == 0 || largura > getMaximumSize() || altura > getMaximumSize())
        return false;
    imagem.create(largura, altura, Color(0, 0, 0, 0));
    mudou();
    return true;
}

bool Texture::loadFromFile(const std::string& caminho, const IntRect& area) {
    Image i;
    // The file is read into a picture apart, and loadFromImage() runs only if that worked, so a
    // file that cannot be read leaves the texture as it was.
    return i.loadFromFile(caminho) && loadFromImage(i, area);
}

bool Texture::loadFromMemory(const void* dados, std::size_t tamanho, const IntRect& area) {
    Image i;
    return i.loadFromMemory(dados, tamanho) && loadFromImage(i, area);
}

// An area partly outside the picture keeps its part inside; none at all, or
// one that is wholly outside, takes the whole picture.
bool Texture::loadFromImage(const Image& i, const IntRect& area) {
    const auto w = static_cast<int>(i.getSize().x), h = static_cast<int>(i.getSize().y);
    IntRect a = area;
    if (a.width == 0 || a.height == 0 || (a.left <= 0 && a.top <= 0 && a.width >= w && a.height >= h) ||
        !a.intersects(IntRect(0, 0, w, h))) {
        if (!create(i.getSize().x, i.getSize().y))
            return false;
        imagem = i;
        mudou();
        return true;
    }
    // The corner is clamped before the size, as the room left is counted from it: in a picture 100
    // wide, left 80 and width 50 leave a width of 20.
    a.left = std::max(a.left, 0);
    a.top = std::max(a.top, 0);
    a.width = std::min(a.width, w - a.left);
    a.height = std::min(a.height, h - a.top);
    if (!create(static_cast<unsigned>(a.width), static_cast<unsigned>(a.height)))
        return false;
    const Uint8* origem = i.getPixelsPtr();
    std::vector<Uint8> parte(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height) * 4);
    // The rows of an area are not next to each other in the source, where each is w pixels long,
    // so they are copied one at a time into a packed buffer.
    for (int y = 0; y < a.height; ++y)
        std::memcpy(&parte[static_cast<std::size_t>(y * a.width) * 4],
                    origem + (static_cast<std::size_t>(a.top + y) * static_cast<std::size_t>(w) + a.left) * 4,
                    static_cast<std::size_t>(a.width) * 4);
    imagem.create(static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), parte.data());
    mudou();
    return true;
}

// No length is passed, so the pointer must lead to at least width * height * 4 bytes, in the
// texture's present size.
void Texture::update(const Uint8* pixels) { update(pixels, getSize().x, getSize().y, 0, 0); }

void Texture::update(const Uint8* pixels, unsigned int largura, unsigned int altura, unsigned int x, unsigned int y) {
    // A block that reaches past the right or bottom edge is dropped whole, not cut to fit, and
    // nothing tells the caller.
    if (pixels == nullptr || x + largura > getSize().x || y + altura > getSize().y)
        return;
    Image nova = imagem;
    for (unsigned int j = 0; j < altura; ++j)
        for (unsigned int i = 0; i < largura; ++i) {
            // The source is tightly packed: its rows are largura pixels long, four bytes each,
            // whatever the width of the texture.
            const Uint8* p = pixels + (static_cast<std::size_t>(j) * largura + i) * 4;
            nova.setPixel(x + i, y + j, Color(p[0], p[1], p[2], p[3]));
        }
    imagem = nova;
    mudou();
}

void Texture::update(const Image& outra) { update(outra.getPixelsPtr(), outra.getSize().x, outra.getSize().y, 0, 0); }

void Texture::update(const Image& outra, unsigned int x, unsigned int y) {
    update(outra.getPixelsPtr(), outra.getSize().x, outra.getSize().y, x, y);
}

void Texture::update(const Window& janela) { update(janela, 0, 0); }

void Texture::update(const Window& janela, unsigned int x, unsigned int y) {
    std::vector<Uint8> pixels;
    Vector2u t;
    // If the screen cannot be read the texture stays as it is. The copy has the window's full
    // size, so a texture smaller than that is not changed either, by the size test in update().
    if (janela.copiarTela(pixels, t))
        update(pixels.data(), t.x, t.y, x, y);
}

void Texture::setSmooth(bool s) {
    // The filter and the wrapping reach GL only with a new upload of the whole picture, so setting
    // the value already held must not count as a change.
    if (s != suave) {
        suave = s;
        mudou();
    }
}

void Texture::setRepeated(bool r) {
    if (r != repetida) {
        repetida = r;
        mudou();
    }
}

// WebGL 1 promises 2048 at least; every GPU of this decade has 4096 or more.
unsigned int Texture::getMaximumSize() { return 4096; }

unsigned int Texture::nomeGL() const {
    if (!gl::ativo())
        return 0;
    // The upload waits until a draw asks for the name, so many changes between two draws cost one
    // upload. The old name is passed back in, so the same GL texture is filled again, and a name
    // of 0 asks for a new one.
    if (versaoGL != versao) {
        nome = gl::enviarTextura(nome, imagem, suave, repetida);
        versaoGL = versao;
    }
    return nome;
}

// ---- RenderTarget ----

bool RenderTarget::setActive(bool) { return true; }

void RenderTarget::initialize() {
    const Vector2u t = getSize();
    vistaPadrao.reset(FloatRect(0, 0, static_cast<float>(t.x), static_cast<float>(t.y)));
    vista = vistaPadrao;
    // A size that cannot equal the real one, 801 by 601 for a target of 800 by 600, so that the
    // test in prepararMemoria() fails and the buffer is cleared even when the size has not
    // changed. getSize() must give the final size before initialize() is called.
    tamanhoEmMemoria = Vector2u(1, 1) + t; // made anew
    prepararMemoria();
}

void RenderTarget::prepararMemoria() {
    const Vector2u t = getSize();
    if (t == tamanhoEmMemoria)
        return;
    if (desenhaComGL()) {
        // Swapping with an empty vector gives the memory back, where clear() would keep it
        // reserved. An empty buffer is also how the memory path is told from the GL one in
        // display().
        std::vector<Uint8>().swap(emMemoria);
        tamanhoEmMemoria = t;
    } else {
        // Transparent black throughout: what was drawn at the old size is lost.
        emMemoria.assign(static_cast<std::size_t>(t.x) * t.y * 4, 0);
        tamanhoEmMemoria = t;
    }
}

IntRect RenderTarget::getViewport(const View& v) const {
    const auto w = static_cast<float>(getSize().x), h = static_cast<float>(getSize().y);
    const FloatRect& p = v.getViewport();
    // The viewport is held in fractions of the target. Adding a half before the cast rounds to the
    // nearest pixel: half of 801 is 400.5 and gives 401.
    return IntRect(static_cast<int>(0.5f + w * p.left), static_cast<int>(0.5f + h * p.top),
                   static_cast<int>(0.5f + w * p.width), static_cast<int>(0.5f + h * p.height));
}

Vector2f RenderTarget::mapPixelToCoords(const Vector2i& ponto, const View& v) const {
    const IntRect p = getViewport(v);
    // From pixels to GL's square, turning y over, then back through the view. In a viewport 800
    // wide starting at 0, pixel 200 gives -0.5, which a view from 0 to 800 takes to x = 200. The
    // viewport must not be empty, as its size divides.
    const Vector2f n(-1.f + 2.f * static_cast<float>(ponto.x - p.left) / static_cast<float>(p.width),
                     1.f - 2.f * static_cast<float>(ponto.y - p.top) / static_cast<float>(p.height));
    return v.getInverseTransform().transformPoint(n);
}

Vector2i RenderTarget::mapCoordsToPixel(const Vector2f& ponto, const View& v) const {
    const Vector2f n = v.getTransform().transformPoint(ponto);
    const IntRect p = getViewport(v);
    return Vector2i(static_cast<int>((n.x + 1.f) / 2.f * static_cast<float>(p.width) + static_cast<float>(p.left)),
                    static_cast<int>((-n.y + 1.f) / 2.f * static_cast<float>(p.height) + static_cast<float>(p.top)));
}

void RenderTarget::clear(const Color& cor) {
    if (desenhaComGL()) {
        gl::limpar(cor);
        return;
    }
    prepararMemoria();
    // Every pixel is overwritten, alpha too, with no blending and no regard for the view's
    // viewport.
    for (std::size_t k = 0; k < emMemoria.size(); k += 4) {
        emMemoria[k] = cor.r;
        emMemoria[k + 1] = cor.g;
        emMemoria[k + 2] = cor.b;
        emMemoria[k + 3] = cor.a;
    }
}

// The drawable comes back to this target with its vertices, through the overload below or through
// another drawable it holds, as a shape does with its two arrays.
void RenderTarget::draw(const Drawable& d, const RenderStates& estados) { d.draw(*this, estados); }

// Strips, fans and quads become plain triangles; points and lines are not
// drawn (nothing of the game draws them).
void RenderTarget::draw(const Vertex* vertices, std::size_t n, PrimitiveType tipo, const RenderStates& estados) {
    if (vertices == nullptr || n == 0)
        return;
    if (tipo == Triangles) {
        // Vertices that do not fill a last triangle are dropped: 8 become 6.
        desenharTriangulos(vertices, n - n % 3, tipo, estados);
        return;
    }
    // The list is a member so that its storage is used again from one draw to the next.
    triangulos.clear();
    // Four strip vertices become 0 1 2 and 1 2 3; four of a fan 0 1 2 and 0 2 3, as do those of a
    // quad. Triangles of a strip alternate in direction, which the memory path sorts out for
    // itself. An incomplete quad at the end is left out.
    if (tipo == TriangleStrip)
        for (std::size_t k = 2; k < n; ++k)
            triangulos.insert(triangulos.end(), {vertices[k - 2], vertices[k - 1], vertices[k]});
    else if (tipo == TriangleFan)
        for (std::size_t k = 2; k < n; ++k)
            triangulos.insert(triangulos.end(), {vertices[0], vertices[k - 1], vertices[k]});
    else if (tipo == Quads)
        for (std::size_t k = 0; k + 3 < n; k += 4)
            triangulos.insert(triangulos.end(), {vertices[k], vertices[k + 1], vertices[k + 2], vertices[k],
                                                 vertices[k + 2], vertices[k + 3]});
    else
        return;
    desenharTriangulos(triangulos.data(), triangulos.size(), Triangles, estados);
}

void RenderTarget::desenharTriangulos(const Vertex* vertices, std::size_t n, PrimitiveType,
                                      const RenderStates& estados) {
    if (n == 0)
        return;
    if (desenhaComGL())
        desenharComGL(vertices, n, estados);
    else
        desenharEmMemoria(vertices, n, estados);
}

void RenderTarget::desenharComGL(const Vertex* vertices, std::size_t n, const RenderStates& estados) {
    const IntRect p = getViewport(vista);
    const auto altura = static_cast<int>(getSize().y);
    // GL counts y from the bottom: in a target 600 high, a viewport at the top with height 150
    // starts at 450.
    gl::desenhar(vertices, n, estados, vista.getTransform(),
                 IntRect(p.left, altura - (p.top + p.height), p.width, p.height));
}

namespace {

// A texel of the picture, clamped to its edge (GL's CLAMP_TO_EDGE), or
// wrapped when it repeats.
inline const Uint8* texel(const Image& imagem, int x, int y, bool repetida) {
    const auto w = static_cast<int>(imagem.getSize().x), h = static_cast<int>(imagem.getSize().y);
    if (repetida) {
        // The remainder in C++ takes the sign of x, so w is added to bring it back: with w = 8, x
        // = -1 gives 7.
        x = ((x % w) + w) % w;
        y = ((y % h) + h) % h;
    } else {
        // The picture must have at least one texel, as clamp needs its lower limit not above the
        // upper one.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
    }
    return imagem.getPixelsPtr() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
}

// The texture at (u, v), in its pixels: the nearest texel, or the four about
// it weighed by distance when smooth, as GL's NEAREST and LINEAR filters.
void amostrar(const Texture& textura, float u, float v, float saida[4]) {
    const Image& imagem = textura.pixels();
    if (textura.isSmooth()) {
        // Texel centres lie at halves, so half a texel is taken off first: u = 2.5 gives texel 2
        // alone, and u = 3 gives equal parts of texels 2 and 3.
        const float x = u - 0.5f, y = v - 0.5f;
        const float fx = std::floor(x), fy = std::floor(y);
        const float ax = x - fx, ay = y - fy;
        // The floor is taken before the cast because a cast alone goes towards zero, which would
        // turn -0.3 into texel 0 instead of -1.
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const bool r = textura.isRepeated();
        const Uint8* a = texel(imagem, ix, iy, r);
        const Uint8* b = texel(imagem, ix + 1, iy, r);
        const Uint8* c = texel(imagem, ix, iy + 1, r);
        const Uint8* d = texel(imagem, ix + 1, iy + 1, r);
        for (int k = 0; k < 4; ++k)
            saida[k] =
                ((1 - ax) * (1 - ay) * a[k] + ax * (1 - ay) * b[k] + (1 - ax) * ay * c[k] + ax * ay * d[k]) / 255.f;
        return;
    }
    const Uint8* t =
        texel(imagem, static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)), textura.isRepeated());
    for (int k = 0; k < 4; ++k)
        saida[k] = t[k] / 255.f;
}

// Rounds to the nearest and keeps to a byte's range: 0.5 gives 128, and 1 gives 255.5, which the
// clamp brings down to 255.
inline Uint8 byte(float f) { return static_cast<Uint8>(std::clamp(f * 255.f + 0.5f, 0.f, 255.f)); }

} // namespace

// Every pixel whose centre lies inside a triangle (on its top or left edge
// counting in, as GL's rule has it, so two triangles that share an edge
// cover each of its pixels once), within the view's viewport; colour
// interpolated, times the texture, blended over what is there by its alpha.
void RenderTarget::desenharEmMemoria(const Vertex* vertices, std::size_t n, const RenderStates& estados) {
    prepararMemoria();
    const IntRect porta = getViewport(vista);
    // The viewport cut to the buffer, with x1 and y1 just outside it. The writes below rely on
    // this for staying within emMemoria, so prepararMemoria() must have brought the size up to
    // date first.
    const int x0 = std::max(porta.left, 0), y0 = std::max(porta.top, 0);
    const int x1 = std::min(porta.left + porta.width, static_cast<int>(tamanhoEmMemoria.x));
    const int y1 = std::min(porta.top + porta.height, static_cast<int>(tamanhoEmMemoria.y));
    if (x0 >= x1 || y0 >= y1)
        return;
    // Each point through the drawable's transform, then the view's, as the
    // GL path does (and as SFML does for small draws): the same points come
    // out of a batch made of already transformed ones.
    const Transform& v = vista.getTransform();
    const Transform& t = estados.transform;
    const Texture* textura = estados.texture;
    if (textura != nullptr && textura->getSize().x == 0)
        textura = nullptr;
    const auto largura = static_cast<std::size_t>(tamanhoEmMemoria.x);
    for (std::size_t k = 0; k + 2 < n; k += 3) {
        Vector2f p[3];
        for (int j = 0; j < 3; ++j) {
            const Vector2f ndc = v.transformPoint(t.transformPoint(vertices[k + j].position));
            // From GL's square to buffer pixels; y is turned over because the rows are stored from
            // the top.
            p[j] = Vector2f(static_cast<float>(porta.left) + (ndc.x + 1.f) / 2.f * static_cast<float>(porta.width),
                            static_cast<float>(porta.top) + (1.f - ndc.y) / 2.f * static_cast<float>(porta.height));
        }
        // In doubles, where a product of two differences of floats is exact:
        // the sign of every edge test is then right, and a pixel centre on
        // an edge two triangles share is in exactly one of them.
        double area = (static_cast<double>(p[1].x) - p[0].x) * (static_cast<double>(p[2].y) - p[0].y) -
                      (static_cast<double>(p[2].x) - p[0].x) * (static_cast<double>(p[1].y) - p[0].y);
        // Three points on one line cover no pixel, and the weights below are divided by this
        // value.
        if (area == 0)
            continue;
        // Counter-clockwise on the screen, whichever way it came.
        int ordem[3] = {0, 1, 2};
        // Swapping two corners changes the sign, so the edge tests can count on a positive area.
        // (0, 0), (10, 0), (0, 10) gives 100, twice the true area, and stays as it is. Colours and
        // texture coordinates are picked through ordem too, so they follow their points.
        if (area < 0) {
            std::swap(ordem[1], ordem[2]);
            area = -area;
        }
        const Vector2f a = p[ordem[0]], b = p[ordem[1]], c = p[ordem[2]];
        const Vertex& va = vertices[k + ordem[0]];
        const Vertex& vb = vertices[k + ordem[1]];
        const Vertex& vc = vertices[k + ordem[2]];
        const int bx0 = std::max(x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int bx1 = std::min(x1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int by0 = std::max(y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int by1 = std::min(y1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        // An edge from e to f, with y down: the inside is where the cross
        // product is positive; on the edge, top and left edges count.
        const auto dentro = [](Vector2f e, Vector2f f, double px, double py, double& w) {
            w = (static_cast<double>(f.x) - e.x) * (py - e.y) - (static_cast<double>(f.y) - e.y) * (px - e.x);
            if (w != 0)
                return w > 0;
            // For a pixel centre exactly on the edge: a level edge running right is a top one, and
            // an edge running up is a left one. Two triangles on either side of an edge run along
            // it in opposite directions, so just one of them takes the pixel.
            const bool topo = f.y == e.y && f.x > e.x;
            const bool esquerda = f.y < e.y;
            return topo || esquerda;
        };
        // With one colour at all three corners there is nothing to interpolate, and the rounding
        // of the weights cannot disturb it.
        const bool uniforme = va.color == vb.color && va.color == vc.color;
        for (int y = by0; y < by1; ++y)
            for (int x = bx0; x < bx1; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                double da, db, dc;
                // Each result belongs to the corner opposite the edge tested. For (0, 0), (10, 0),
                // (0, 10) and the pixel at (2, 3), whose centre is (2.5, 3.5), da, db and dc are
                // 40, 25 and 35; over the area of 100 they give weights that add up to 1.
                if (!dentro(b, c, px, py, da) || !dentro(c, a, px, py, db) || !dentro(a, b, px, py, dc))
                    continue;
                const auto wa = static_cast<float>(da / area);
                const auto wb = static_cast<float>(db / area);
                const auto wc = static_cast<float>(dc / area);
                float cor[4];
                if (uniforme) {
                    cor[0] = va.color.r / 255.f;
                    cor[1] = va.color.g / 255.f;
                    cor[2] = va.color.b / 255.f;
                    cor[3] = va.color.a / 255.f;
                } else {
                    cor[0] = (wa * va.color.r + wb * vb.color.r + wc * vc.color.r) / 255.f;
                    cor[1] = (wa * va.color.g + wb * vb.color.g + wc * vc.color.g) / 255.f;
                    cor[2] = (wa * va.color.b + wb * vb.color.b + wc * vc.color.b) / 255.f;
                    cor[3] = (wa * va.color.a + wb * vb.color.a + wc * vc.color.a) / 255.f;
                }
                if (textura != nullptr) {
                    float s[4];
                    // The coordinates are in texture pixels and weighed like the colours. The
                    // sample multiplies the vertex colour, so white leaves the texture as it is
                    // and a vertex alpha fades it.
                    amostrar(*textura, wa * va.texCoords.x + wb * vb.texCoords.x + wc * vc.texCoords.x,
                             wa * va.texCoords.y + wb * vb.texCoords.y + wc * vc.texCoords.y, s);
                    for (int j = 0; j < 4; ++j)
                        cor[j] *= s[j];
                }
                Uint8* d = &emMemoria[(static_cast<std::size_t>(y) * largura + static_cast<std::size_t>(x)) * 4];
                const float alfa = cor[3];
                // Red at half alpha over opaque white keeps red at 255, brings green and blue to
                // 128, and leaves the alpha at 255.
                for (int j = 0; j < 3; ++j)
                    d[j] = byte(cor[j] * alfa + (d[j] / 255.f) * (1.f - alfa));
                d[3] = byte(alfa + (d[3] / 255.f) * (1.f - alfa));
            }
    }
}

// ---- RenderTexture, RenderWindow ----

bool RenderTexture::create(unsigned int largura, unsigned int altura, bool) {
    if (!textura.create(largura, altura))
        return false;
    // The size has to be stored before initialize(), which builds the default view and the buffer
    // from getSize(). If the texture cannot be made, nothing of this is touched.
    tamanho = Vector2u(largura, altura);
    initialize();
    return true;
}

void RenderTexture::display() {
    // In the memory path the drawing reaches the texture only here, so it must be called after
    // drawing and before the texture is used. The buffer has the texture's size, as update()
    // expects.
    if (!pixelsEmMemoria().empty())
        textura.update(pixelsEmMemoria().data());
}

RenderWindow::RenderWindow(VideoMode modo, const String& titulo, Uint32 estilo, const ContextSettings& contexto) {
    create(modo, titulo, estilo, contexto);
}

bool RenderWindow::setActive(bool ativo) { return Window::setActive(ativo); }

void RenderWindow::onCreate() { initialize(); }

// A new size keeps the view the game set (it sets its own at once); the
// memory picture takes the new size.
void RenderWindow::onResize() { prepararMemoria(); }

Image RenderWindow::capture() const {
    std::vector<Uint8> pixels;
    Vector2u t;
    Image imagem;
    // A screen that cannot be read gives back an empty picture, which is the caller's only sign of
    // failure.
    if (copiarTela(pixels, t))
        imagem.create(t.x, t.y, pixels.data());
    return imagem;
}

bool RenderWindow::copiarTela(std::vector<Uint8>& pixels, Vector2u& t) const {
    t = getSize();
    if (t.x == 0 || t.y == 0)
        return false;
    if (desenhaComGL())
        return gl::lerTela(t, pixels);
    // A buffer that does not match the window's present size is refused, since the caller will
    // read t.x * t.y * 4 bytes from the result. t is set even when this returns false.
    if (pixelsEmMemoria().size() != static_cast<std::size_t>(t.x) * t.y * 4)
        return false;
    pixels = pixelsEmMemoria();
    return true;
}

} // namespace sf
