/*
 * Describes how a source colour is combined with the destination: two factors and an equation for
 * the colour channels, and a separate set for alpha. Two modes are equal when all six fields are.
 */
#ifndef QUADRILO_WEB_SFML_BLENDMODE_HPP
#define QUADRILO_WEB_SFML_BLENDMODE_HPP

namespace sf {

// Only the usual blending is drawn (source over destination by its alpha);
// the others are named so that code naming them compiles.
struct BlendMode {
    enum Factor {
        Zero,
        One,
        SrcColor,
        OneMinusSrcColor,
        DstColor,
        OneMinusDstColor,
        SrcAlpha,
        OneMinusSrcAlpha,
        DstAlpha,
        OneMinusDstAlpha
    };
    enum Equation { Add, Subtract, ReverseSubtract };

    BlendMode() = default;
    // Uses the same factors for colour and alpha, so BlendMode(SrcAlpha, OneMinusSrcAlpha) is not
    // equal to BlendAlpha, whose alphaSrcFactor is One.
    BlendMode(Factor origem, Factor destino, Equation equacao = Add)
        : colorSrcFactor(origem), colorDstFactor(destino), colorEquation(equacao), alphaSrcFactor(origem),
          alphaDstFactor(destino), alphaEquation(equacao) {}

    Factor colorSrcFactor = SrcAlpha;
    Factor colorDstFactor = OneMinusSrcAlpha;
    Equation colorEquation = Add;
    // One keeps the source's alpha from being multiplied by itself: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where SrcAlpha would give 0.5.
    Factor alphaSrcFactor = One;
    Factor alphaDstFactor = OneMinusSrcAlpha;
    Equation alphaEquation = Add;
};

inline bool operator==(const BlendMode& a, const BlendMode& b) {
    return a.colorSrcFactor == b.colorSrcFactor && a.colorDstFactor == b.colorDstFactor &&
           a.colorEquation == b.colorEquation && a.alphaSrcFactor == b.alphaSrcFactor &&
           a.alphaDstFactor == b.alphaDstFactor && a.alphaEquation == b.alphaEquation;
}
inline bool operator!=(const BlendMode& a, const BlendMode& b) { return !(a == b); }

inline const BlendMode BlendAlpha;
inline const BlendMode BlendNone(BlendMode::One, BlendMode::Zero);

} // namespace sf

#endif
