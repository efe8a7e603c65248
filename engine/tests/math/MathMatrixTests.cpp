/*
 * Checks Matrix4x4: its storage layout, building and taking apart TRS matrices, inverse and
 * transpose, projections and LookAt. Points are treated as columns to the right of the matrix, so
 * in a product the rightmost factor acts first. Results are mostly compared with the same
 * transform done by vector and quaternion arithmetic, which keeps the expected values independent
 * of the matrix code.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Matrix4x4.h"
#include "engine/tests/math/MathTestUtil.h"

namespace fox::engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(MathMatrixTest, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
    EXPECT_EQ(m.m03, 7.0f);
    EXPECT_EQ(m.m13, 8.0f);
    EXPECT_EQ(m.m23, 9.0f);
    // The flat index is column * 4 + row, so 12 is row 0 of column 3. The field names and the call
    // operator take the row first.
    EXPECT_EQ(m[12], 7.0f);
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
    m.SetRow(3, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m31, 2.0f);
    m.SetColumn(0, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.m20, 7.0f);
    // Both kinds of index are range checked, and a negative one throws as well.
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
    EXPECT_THROW(m(0, -1), std::out_of_range);
}

TEST(MathMatrixTest, TrsAppliesScaleThenRotationThenTranslation) {
    // The scale differs per axis and the rotation is oblique, so applying the steps in another
    // order would give different points.
    Vector3 t(1, 2, 3), s(2, 3, 4);
    Quaternion r = Quaternion::Euler(30, 60, -20);
    Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-2, 5, 1.5f}};
    for (Vector3 p : points) {
        Vector3 expected = t + r * Vector3::Scale(s, p);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected)) << p;
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected)) << p;
        // A vector is a direction: it is scaled and rotated but not translated.
        EXPECT_TRUE(Near(m.MultiplyVector(p), r * Vector3::Scale(s, p))) << p;
        EXPECT_TRUE(Near(Vector3(m * Vector4(p.x, p.y, p.z, 1)), expected)) << p;
    }
    EXPECT_EQ(Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s), m);
    EXPECT_TRUE(Near(m.GetPosition(), t));
    EXPECT_TRUE(Near(m.lossyScale(), s));
    EXPECT_TRUE(SameRotation(m.rotation(), r));
    EXPECT_TRUE(m.ValidTRS());
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(MathMatrixTest, InverseUndoesTrs) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(-4, 10, 0.5f), Quaternion::Euler(10, 200, 45), Vector3(0.5f, 2, 3));
    Matrix4x4 inv = m.inverse();
    // Both orders are tried, as a matrix product is not commutative.
    EXPECT_EQ(m * inv, Matrix4x4::identity);
    EXPECT_EQ(inv * m, Matrix4x4::identity);
    Vector3 p(3, -1, 7);
    EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p));
    EXPECT_EQ(Matrix4x4::Inverse(Matrix4x4::identity), Matrix4x4::identity);
    // A matrix that flattens an axis has no inverse; callers get the zero matrix, not an
    // exception.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero);  // singular
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f);
    // Rotation and translation leave the determinant alone, so it is the product of the scales:
    // 0.5 * 2 * 3 = 3.
    EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
}

TEST(MathMatrixTest, Transpose) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3::one);
    Matrix4x4 t = m.transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));
    // A pure rotation's transpose is its inverse.
    Matrix4x4 rot = Matrix4x4::Rotate(Quaternion::Euler(20, 30, 40));
    EXPECT_EQ(rot.transpose(), rot.inverse());
}

TEST(MathMatrixTest, ProjectionsMapTheViewVolumeToClipSpace) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
    // The projection looks down -Z. After the divide by w the near plane, at z = -1, lands on -1
    // and the far plane, at z = -100, on +1.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1)).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -100)).z, 1.0f, 1e-4f);
    // 90 degrees vertical: at depth 10 the top edge is y = 10, the right edge x = 20.
    EXPECT_TRUE(
        Near(p.MultiplyPoint(Vector3(20, 10, -10)), Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, -10)).z)));
    // The last row is what copies -z into w, so at depth 10 the point is divided by 10.
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);

    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    // Opposite corners of the box, far top right and near bottom left, land on opposite corners of
    // the clip cube.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 2, -10)), Vector3(1, 1, 1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1)));

    // A half height of 1 at distance 1 is a 45 degree half angle, so this frustum equals a square
    // 90 degree perspective.
    Matrix4x4 f = Matrix4x4::Frustum(-1, 1, -1, 1, 1, 100);
    EXPECT_EQ(f, Matrix4x4::Perspective(90, 1, 1, 100));
}

TEST(MathMatrixTest, LookAtPlacesAndAimsAnObject) {
    // The offset is (3, 0, 4), which is 5 long, so the local point (0, 0, 5) must land on the
    // target. It has no vertical part, so up stays exactly up.
    Vector3 from(1, 2, 3), to(4, 2, 7);
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    EXPECT_TRUE(Near(m.GetPosition(), from));
    // LookAt aims +Z at the target, unlike the projections above, which view along -Z.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), (to - from).normalized()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3(0, 0, 5)), to));
}

}  // namespace
}  // namespace fox::engine
