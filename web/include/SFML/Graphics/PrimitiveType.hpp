/*
 * Names the ways a run of vertices forms points, lines, triangles or quads.
 */
#ifndef QUADRILO_WEB_SFML_PRIMITIVETYPE_HPP
#define QUADRILO_WEB_SFML_PRIMITIVETYPE_HPP

namespace sf {

enum PrimitiveType { Points, Lines, LineStrip, Triangles, TriangleStrip, TriangleFan, Quads };

} // namespace sf

#endif
