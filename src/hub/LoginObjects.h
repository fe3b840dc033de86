#pragma once
/// The login objects: how the login scene gets an account logged on before it sends the
/// account log-in. `JovLoginObj`, the one in use, reports success at once; an object over a
/// passport service would report when the passport answers.
class AbstractData;

class ILoginObjDelegate {
public:
    virtual ~ILoginObjDelegate() = default;
    virtual void OnSDKLogonSuccess(AbstractData* data) = 0;
    virtual void OnSDKLogoneFail(AbstractData* data) = 0;
};

class ILoginObj {
public:
    virtual void InitObj() = 0;
    virtual void Login() = 0;
    virtual void accountOthers() = 0;
    virtual void SetDelegate(ILoginObjDelegate* delegate) = 0;
    virtual ~ILoginObj() = default;
};

class JovLoginObj : public ILoginObj {
public:
    void InitObj() override {}
    void Login() override {
        if (delegate_) delegate_->OnSDKLogonSuccess(nullptr);
    }
    void accountOthers() override {}
    void SetDelegate(ILoginObjDelegate* delegate) override { delegate_ = delegate; }
    virtual const char* GetChannelPrefix() const { return ""; }

private:
    ILoginObjDelegate* delegate_ = nullptr;
};
