/*
 * Builds, combines, inverts and applies 4x4 transforms that multiply column vectors from the left,
 * with the translation in m03, m13 and m23. Indexed access goes through one table of member
 * pointers, so the row and column accessors, inverse, transpose and the matrix product all rely on
 * the same layout, while the builders and point transforms name the elements directly.
 * Out-of-range indices throw std::out_of_range, but a matrix that cannot be inverted yields zero
 * instead of an exception.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace fox::engine {
namespace {

// Column-major order of the named elements.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

}  // namespace

// The flat index runs down the columns: 1 is m10, and 12 is m03, the x translation.
float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) throw std::out_of_range("Invalid matrix index!");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const {
    // The cast only lets both overloads share the check and the table; nothing is written through
    // it, and the element is returned by value.
    return const_cast<Matrix4x4&>(*this)[index];
}

float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row >= 4 || column < 0 || column >= 4) throw std::out_of_range("Invalid matrix index!");
    // Row 1, column 3 becomes index 13, which is m13.
    return this->*kElements[column * 4 + row];
}

float Matrix4x4::operator()(int row, int column) const {
    return const_cast<Matrix4x4&>(*this)(row, column);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // Checked here as well as in operator() so that the exception names the column.
    if (index < 0 || index >= 4) throw std::out_of_range("Invalid column index!");
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (index < 0 || index >= 4) throw std::out_of_range("Invalid row index!");
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 c) {
    if (index < 0 || index >= 4) throw std::out_of_range("Invalid column index!");
    for (int r = 0; r < 4; ++r) (*this)(r, index) = c[r];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (index < 0 || index >= 4) throw std::out_of_range("Invalid row index!");
    for (int c = 0; c < 4; ++c) (*this)(index, c) = row[c];
}

// Equals Translate(pos) * Rotate(q) * Scale(s) without the two products: scaling on the right
// multiplies whole columns, and the translation fills the last one. Points are therefore scaled,
// then rotated, then moved. With no rotation, scale 2 and pos.x = 1, x = 1 goes to 3.
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    Matrix4x4 m = Rotate(q);
    m.m00 *= s.x, m.m10 *= s.x, m.m20 *= s.x;
    m.m01 *= s.y, m.m11 *= s.y, m.m21 *= s.y;
    m.m02 *= s.z, m.m12 *= s.z, m.m22 *= s.z;
    m.m03 = pos.x, m.m13 = pos.y, m.m23 = pos.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = identity;
    m.m03 = v.x, m.m13 = v.y, m.m23 = v.z;
    return m;
}

// Needs a unit quaternion, since nothing is normalised here; another length would scale and skew
// the result. A quarter turn about z, q = (0, 0, 0.7071, 0.7071), gives zz = wz = 1, so m00 = 0,
// m10 = 1 and the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz), m.m10 = xy + wz, m.m20 = xz - wy;
    m.m01 = xy - wz, m.m11 = 1.0f - (xx + zz), m.m21 = yz + wx;
    m.m02 = xz + wy, m.m12 = yz - wx, m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m;
    m.m00 = v.x, m.m11 = v.y, m.m22 = v.z, m.m33 = 1.0f;
    return m;
}

// fov is the full vertical angle in degrees, and the view looks along negative z. The depth row
// gives -1 at the near plane and 1 at the far plane after division by -z: with planes 1 and 3, m22
// = -2 and m23 = -3, so z = -3 gives 3 / 3 = 1. aspect must not be 0, and the planes must differ.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float delta_z = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / delta_z;
    m.m23 = 2.0f * zNear * zFar / delta_z;
    m.m32 = -1.0f;
    return m;
}

// Maps the box linearly to -1..1 on each axis, with zNear and zFar measured along negative z. For
// left 0 and right 10, m00 = 0.2 and m03 = -1, so x = 0 goes to -1 and x = 10 to 1. Opposite sides
// must differ, or the divisions fail.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f * zNear / (right - left);
    // These third-column terms shift an off-centre window, growing with depth. They are 0 when
    // left = -right and bottom = -top.
    m.m02 = (right + left) / (right - left);
    m.m11 = 2.0f * zNear / (top - bottom);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    m.m32 = -1.0f;
    return m;
}

// Gives the transform of an object placed at `from` and facing `to`, which takes local points to
// world space. A view matrix needs the inverse of this.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double: float loses too much on ill-conditioned transforms.
    double a[16];
    // Copied in the flat column-major order, so a[0] to a[3] are the first column and a[12] to
    // a[14] the translation.
    for (int i = 0; i < 16; ++i) a[i] = (*this)[i];
    double inv[16];
    // inv receives the transposed cofactors, that is, the inverse still multiplied by the
    // determinant.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // First row of the unscaled inverse times the first column of the source, which reuses
    // cofactors already computed.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Zero marks a singular matrix, and NaN or infinite elements that spoil the determinant end
    // the same way. Callers that must tell failure apart have to test for the zero matrix.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(inv[i] / det);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

// Expands along the first row in float, whereas inverse computes its own determinant in double.
// Rounding can make the two disagree near zero, so this value does not reliably tell whether
// inverse will return zero.
float Matrix4x4::determinant() const {
    auto det3 = [](float a, float b, float c, float d, float e, float f, float g, float h, float i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    return m00 * det3(m11, m12, m13, m21, m22, m23, m31, m32, m33) -
           m01 * det3(m10, m12, m13, m20, m22, m23, m30, m32, m33) +
           m02 * det3(m10, m11, m13, m20, m21, m23, m30, m31, m33) -
           m03 * det3(m10, m11, m12, m20, m21, m22, m30, m31, m32);
}

// Compares exactly, without tolerance, so a matrix that is off by rounding is not identity; a NaN
// element also gives false.
bool Matrix4x4::isIdentity() const {
    for (int i = 0; i < 16; ++i)
        if ((*this)[i] != identity[i]) return false;
    return true;
}

// Column lengths are never negative, so the sign of a mirroring scale is lost: Scale by (-2, 1, 1)
// reads back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // Built from the z and y columns only: a mirrored basis reads as the rotation with x negated.
    return Quaternion::LookRotation(Vector3(m02, m12, m22), Vector3(m01, m11, m21));
}

bool Matrix4x4::ValidTRS() const {
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    Vector3 c0(m00, m10, m20), c1(m01, m11, m21), c2(m02, m12, m22);
    float l0 = c0.magnitude(), l1 = c1.magnitude(), l2 = c2.magnitude();
    // Written as a negated "greater than" so that NaN lengths are rejected along with collapsed
    // axes.
    if (!(l0 > 1e-6f && l1 > 1e-6f && l2 > 1e-6f)) return false;
    constexpr float kTolerance = 1e-4f;
    // Multiplying by the lengths makes this a limit on the cosine between axes, independent of
    // scale: about 0.006 degrees away from perpendicular. Handedness is not tested, so mirrored
    // bases pass.
    return Mathf::Abs(Vector3::Dot(c0, c1)) <= kTolerance * l0 * l1 &&
           Mathf::Abs(Vector3::Dot(c0, c2)) <= kTolerance * l0 * l2 &&
           Mathf::Abs(Vector3::Dot(c1, c2)) <= kTolerance * l1 * l2;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    // The perspective divide, needed for projection matrices. A point whose w comes out as 0 gives
    // infinite or NaN coordinates.
    float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return {x * w, y * w, z * w};
}

// Leaves out the bottom row and the divide, so it agrees with MultiplyPoint only when that row is
// 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Ignores the translation, as suits directions and offsets; scale still applies, so the length may
// change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// Applied to a column vector, a * b acts with b first and a second, so a parent's matrix goes on
// the left. The product is built in a separate matrix, so assigning it back to an operand is fine.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) =
                a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    return r;
}

// No divide by w here: w = 1 includes the translation, w = 0 drops it, and a projected result
// still has to be divided.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Compares through Vector4's ==, so its notion of equality applies here, unlike the exact element
// test in isIdentity.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string out;
    char buf[128];
    // One line per row with tabs between values, and a newline after the last row too.
    for (int r = 0; r < 4; ++r) {
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(r, 0)),
                      static_cast<double>((*this)(r, 1)), static_cast<double>((*this)(r, 2)),
                      static_cast<double>((*this)(r, 3)));
        out += buf;
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    return os << m.ToString();
}

}  // namespace fox::engine
