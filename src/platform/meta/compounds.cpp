/*
 * Describes the vectors, Quaternion, Color and Rect to scripts: their parts, factories, operators
 * and helpers. Two templates carry what is shared, DescribeArithmetic for vectors and colours, and
 * DescribeVector, which builds on it for vectors alone. Convert moves these values as plain runs
 * of floats, so the parts must be listed in the order in which the type stores them.
 */
#include "platform/meta/compounds.h"

#include "platform/meta/describe.h"

namespace parlour {
namespace {

// glm can be built to store w first. Convert copies by position, so the part called x would then
// receive w.
static_assert(offsetof(Quaternion, x) == 0 && offsetof(Quaternion, w) == 3 * sizeof(float));

// Multiplication by a number is registered in both orders, since scripts may write either 2 * a or
// a * 2. Lerp does not extrapolate: a t of 1.5 gives the same as 1.
template <class T>
void DescribeArithmetic(TypeBuilder<T>& type) {
  type.Operator(Operator::Add, [](T a, T b) { return a + b; })
      .Operator(Operator::Subtract, [](T a, T b) { return a - b; })
      .Operator(Operator::Multiply, [](T a, float factor) { return a * factor; })
      .Operator(Operator::Multiply, [](float factor, T a) { return a * factor; })
      .Operator(Operator::Multiply, [](T a, T b) { return a * b; })
      .Static("Lerp", [](T from, T to, float t) { return Lerp(from, to, Clamp01(t)); })
      .Names("from, to, t");
}

// Equal means closer than kVectorTolerance, which hides rounding errors but does not carry over: a
// may equal b and b equal c while a and c differ.
template <class T>
void DescribeVector(TypeBuilder<T>& type) {
  DescribeArithmetic(type);
  type.Operator(Operator::Divide, [](T a, float divisor) { return a / divisor; })
      .Operator(Operator::Negate, [](T a) { return -a; })
      .Operator(Operator::Equal, [](T a, T b) { return glm::distance(a, b) < kVectorTolerance; })
      .StaticProperty("zero", [] { return T(0); })
      .StaticProperty("one", [] { return T(1); })
      .Property("length", [](const T& a) { return glm::length(a); })
      .Property("normalized", &Normalized<T>)
      .Static("Dot", [](T a, T b) { return glm::dot(a, b); })
      .Names("a, b")
      .Static("Distance", [](T a, T b) { return glm::distance(a, b); })
      .Names("a, b");
}

}  // namespace

void Description<Vector2>::Describe(TypeBuilder<Vector2>& type) {
  type.Parts({{"x"}, {"y"}}).Factory([](float x, float y) { return Vector2(x, y); }, Defaults(0, 0)).Names("x, y");
  DescribeVector(type);
}

void Description<Vector3>::Describe(TypeBuilder<Vector3>& type) {
  type.Parts({{"x"}, {"y"}, {"z", 0}})
      .Factory([](float x, float y, float z) { return Vector3(x, y, z); }, Defaults(0, 0, 0))
      .Names("x, y, z")
      .Static("Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); })
      .Names("a, b");
  DescribeVector(type);
}

void Description<Vector4>::Describe(TypeBuilder<Vector4>& type) {
  type.Parts({{"x"}, {"y"}, {"z", 0}, {"w", 0}})
      .Factory([](float x, float y, float z, float w) { return Vector4(x, y, z, w); }, Defaults(0, 0, 0, 0))
      .Names("x, y, z, w");
  DescribeVector(type);
}

// Scripts give x, y, z, w, but the constructor takes w first. Passed straight through, the default
// 0, 0, 0, 1 would be a half turn about z instead of the identity. Equal takes the absolute dot
// product because a quaternion and its negative are the same rotation; for unit quaternions the
// threshold accepts rotations up to about 0.16 degrees apart.
void Description<Quaternion>::Describe(TypeBuilder<Quaternion>& type) {
  type.Parts({{"x"}, {"y"}, {"z"}, {"w"}})
      .Factory([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }, Defaults(0, 0, 0, 1))
      .Names("x, y, z, w")
      .StaticProperty("identity", [] { return Quaternion(); })
      .Property("eulerAngles", [](const Quaternion& rotation) { return ToEulerAngles(rotation); })
      .Static("FromEulerAngles", &FromEulerAngles)
      .Names("angles")
      .Static("FromEulerAngles",
              [](float x, float y, float z) {
                // Gathers the three numbers into one vector, so both overloads share a single
                // conversion.
                return FromEulerAngles({x, y, z});
              })
      .Names("x, y, z")
      .Static("FromAngleAxis", &FromAngleAxis)
      .Names("angle, axis")
      .Static("Inverse", [](Quaternion rotation) { return Inverse(rotation); })
      .Names("rotation")
      .Static("Slerp", [](Quaternion from, Quaternion to, float t) { return Slerp(from, to, Clamp01(t)); })
      .Names("from, to, t")
      .Operator(Operator::Multiply, [](Quaternion a, Quaternion b) { return a * b; })
      .Operator(Operator::Multiply, [](Quaternion rotation, Vector3 point) { return rotation * point; })
      .Operator(Operator::Equal, [](Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 0.999999f; });
}

void Description<Color>::Describe(TypeBuilder<Color>& type) {
  type.Parts({{"r"}, {"g"}, {"b"}, {"a", 1}})
      .Factory(
          [](float r, float g, float b, float a) {
            return Color{r, g, b, a};
          },
          Defaults(0, 0, 0, 1))
      .Names("r, g, b, a")
      .StaticProperty("white", &Color::White)
      .StaticProperty("black", &Color::Black)
      .StaticProperty("clear", &Color::Clear)
      .Operator(Operator::Equal, [](Color a, Color b) { return a == b; });
  // DescribeVector would not do here: it would add length and Dot, and a second Equal beside the
  // one above.
  DescribeArithmetic(type);
}

// The names follow the order of the fields. Swapping width and height in this list alone would
// make scripts read each as the other.
void Description<Rect>::Describe(TypeBuilder<Rect>& type) {
  type.Parts({{"x"}, {"y"}, {"width"}, {"height"}})
      .Factory(
          [](float x, float y, float w, float h) {
            return Rect{x, y, w, h};
          },
          Defaults(0, 0, 0, 0))
      .Names("x, y, width, height")
      .Property("min", &Rect::Min)
      .Property("max", &Rect::Max)
      .Property("size", &Rect::Size)
      .Property("center", &Rect::Center)
      .Method("Contains", &Rect::Contains)
      .Names("point")
      .Method("Overlaps", &Rect::Overlaps)
      .Names("other")
      .Operator(Operator::Equal, [](Rect a, Rect b) { return a == b; });
}

}  // namespace parlour
