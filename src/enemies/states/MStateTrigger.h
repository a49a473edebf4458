#pragma once

namespace korvath {

class Monster;

/// A condition that ends a behaviour state. It fires once until it is reset.
class MStateTrigger {
public:
    MStateTrigger(double parameterDefault, const Monster& monster);
    virtual ~MStateTrigger() = default;

    bool updateAndCheck(double time);
    void reset();

protected:
    virtual bool isMet(double time) = 0;

    const Monster& slave;
    double parameter;  ///< a trigger may use it up; `reset` restores it

private:
    double parameterDefault_;
    bool triggered_ = false;
};

}  // namespace korvath
