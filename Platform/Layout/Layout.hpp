#pragma once
// The constraint solver in one include: variables, expressions, constraints, strengths, the
// operators that build them, the solver and its errors.

#include "Layout/Constraint.hpp"
#include "Layout/Errors.hpp"
#include "Layout/Expression.hpp"
#include "Layout/Solver.hpp"
#include "Layout/Strength.hpp"
#include "Layout/Symbolics.hpp"
#include "Layout/Term.hpp"
#include "Layout/Variable.hpp"
