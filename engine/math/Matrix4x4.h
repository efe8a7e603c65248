// placeholder until the maths lands
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// Column-major, m[column * 4 + row].
struct Matrix4x4 {
    // Starts as identity, so code that fills only part of a matrix inherits ones on the diagonal.
    // The translation is in m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Does no bounds check; at(1, 3) reads m[13], the y translation.
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        // Each column is the image of a scaled unit axis, which applies scale before rotation.
        Vector3 cx = q * Vector3{s.x, 0, 0}, cy = q * Vector3{0, s.y, 0}, cz = q * Vector3{0, 0, s.z};
        Matrix4x4 r;
        float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
        for (int i = 0; i < 16; ++i) r.m[i] = v[i];
        return r;
    }
    // Never reads the bottom row and does not divide by w, so it suits affine matrices only.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
    // Inverse of an affine matrix (rotation-scale block plus translation).
    Matrix4x4 inverse() const {
        float a = at(0, 0), b = at(0, 1), c = at(0, 2), d = at(1, 0), e = at(1, 1), f = at(1, 2), g = at(2, 0),
              h = at(2, 1), i = at(2, 2);
        float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        Matrix4x4 r;
        // Only an exact 0 counts as singular; the result is then all zeros, including m[15], not
        // identity.
        if (det == 0) {
            for (float& x : r.m) x = 0;
            return r;
        }
        float k = 1 / det;
        // Adjugate over determinant, stored row by row, unlike m; the copy below converts to
        // columns.
        float inv[9] = {(e * i - f * h) * k, (c * h - b * i) * k, (b * f - c * e) * k,
                        (f * g - d * i) * k, (a * i - c * g) * k, (c * d - a * f) * k,
                        (d * h - e * g) * k, (b * g - a * h) * k, (a * e - b * d) * k};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) r.m[col * 4 + row] = inv[row * 3 + col];
        // Undoing x' = 2x + 10 takes scale 0.5 and offset -(0.5 * 10) = -5, hence the negated
        // product with the inverted block.
        float tx = at(0, 3), ty = at(1, 3), tz = at(2, 3);
        for (int row = 0; row < 3; ++row)
            r.m[12 + row] = -(inv[row * 3] * tx + inv[row * 3 + 1] * ty + inv[row * 3 + 2] * tz);
        r.m[3] = r.m[7] = r.m[11] = 0;
        r.m[15] = 1;
        return r;
    }
};

}  // namespace fox::engine
