namespace kyFramework
{
    // The timing of one tween.
    public sealed partial class ky_tweenCommonData : global::Engine.NativeValue
    {
        public ky_tweenCommonData(float duration, float delay = 0f, ky_tweenType tweenType = ky_tweenType.ONCE)
        {
            Attach(this, duration, delay, tweenType);
        }
    }

    // A property tween: the data of one tween and the logic that writes its property. The
    // timing object the script set is kept here, so that CommonData hands back that very object.
    public partial class ky_tweenDataBase : global::Engine.NativeValue
    {
        ky_tweenCommonData m_commonData;

        public ky_tweenDataBase() { AttachBase(this); }
        // For the derived classes, which attach a native value of their own.
        internal ky_tweenDataBase(bool attached) { }

        public ky_tweenCommonData CommonData
        {
            get { return m_commonData; }
            protected set { SetCommonData(value); }
        }

        public void SetCommonData(ky_tweenCommonData commonData)
        {
            SetCommonDataNative(commonData);
            m_commonData = commonData;
        }
    }

    public partial class ky_tweenDataFloat
    {
        public ky_tweenDataFloat(float fromData, float toData) : base(true) { AttachFloat(this, fromData, toData); }
        internal ky_tweenDataFloat(bool attached) : base(true) { }
    }

    public partial class ky_tweenDataFloatMaterial
    {
        public ky_tweenDataFloatMaterial(string propertyName, float fromData, float toData, int materialIndex = 0)
            : base(true)
        {
            AttachFloatMaterial(this, propertyName, fromData, toData, materialIndex);
        }
    }

    public partial class ky_tweenDataColor
    {
        public ky_tweenDataColor(global::Engine.Color fromData, global::Engine.Color toData) : base(true)
        {
            AttachColor(this, fromData, toData);
        }
        internal ky_tweenDataColor(bool attached) : base(true) { }
    }

    public partial class ky_tweenDataColorMaterial
    {
        public ky_tweenDataColorMaterial(string propertyName, global::Engine.Color fromData, global::Engine.Color toData,
                                         int materialIndex = 0)
            : base(true)
        {
            AttachColorMaterial(this, propertyName, fromData, toData, materialIndex);
        }
    }

    public partial class ky_tweenDataVector3
    {
        public ky_tweenDataVector3(global::Engine.Vector3 fromData, global::Engine.Vector3 toData) : base(true)
        {
            AttachVector3(this, fromData, toData);
        }
        internal ky_tweenDataVector3(bool attached) : base(true) { }
    }

    public partial class ky_tweenDataQuaternion
    {
        // Euler angles in degrees.
        public ky_tweenDataQuaternion(global::Engine.Vector3 from, global::Engine.Vector3 to) : base(true)
        {
            AttachEuler(this, from, to);
        }
        public ky_tweenDataQuaternion(global::Engine.Quaternion from, global::Engine.Quaternion to) : base(true)
        {
            AttachRotation(this, from, to);
        }
    }

    public partial class ky_tweenDataBezier2
    {
        public ky_tweenDataBezier2(global::Engine.Vector3 fromData, global::Engine.Vector3 toData) : base(true)
        {
            AttachBezier2(this, fromData, toData);
        }

        public sealed partial class BezierCurve2 : global::Engine.NativeValue
        {
            public BezierCurve2() { Attach(this); }
        }
    }

    public partial class ky_tweenDataBezier3
    {
        public ky_tweenDataBezier3(global::Engine.Vector3 fromData, global::Engine.Vector3 toData) : base(true)
        {
            AttachBezier3(this, fromData, toData);
        }

        public sealed partial class BezierCurve3 : global::Engine.NativeValue
        {
            public BezierCurve3() { Attach(this); }
        }
    }

    public partial class ky_tweenDataCircle
    {
        public ky_tweenDataCircle(global::Engine.Vector3 fromData, global::Engine.Vector3 toData) : base(true)
        {
            AttachCircle(this, fromData, toData);
        }
    }
}

namespace kyFramework.Tween
{
    // The logic attached to a tween data object; scripts only hold it.
    public sealed partial class ITweenLogic : global::Engine.NativeValue
    {
        internal ITweenLogic() { }
    }
}
