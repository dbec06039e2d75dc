namespace kyFramework
{
    // The timing of one tween.
    public sealed partial class ky_tweenCommonData : global::Engine.NativeValue
    {
        /// <summary>A timing of duration seconds per run, starting delay seconds after Play, with the loop type.</summary>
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

        /// <summary>The timing object set by SetCommonData (that very object), or null; Play needs it.</summary>
        public ky_tweenCommonData CommonData
        {
            get { return m_commonData; }
            protected set { SetCommonData(value); }
        }

        /// <summary>Sets the timing the next Play uses.</summary>
        public void SetCommonData(ky_tweenCommonData commonData)
        {
            SetCommonDataNative(commonData);
            m_commonData = commonData;
        }
    }

    public partial class ky_tweenDataFloat
    {
        /// <summary>A tween from fromData to toData; set its timing, target and logic before Play.</summary>
        public ky_tweenDataFloat(float fromData, float toData) : base(true) { AttachFloat(this, fromData, toData); }
        internal ky_tweenDataFloat(bool attached) : base(true) { }
    }

    public partial class ky_tweenDataFloatMaterial
    {
        /// <summary>A tween of the float property propertyName of the target renderer's material materialIndex, from fromData to toData.</summary>
        public ky_tweenDataFloatMaterial(string propertyName, float fromData, float toData, int materialIndex = 0)
            : base(true)
        {
            AttachFloatMaterial(this, propertyName, fromData, toData, materialIndex);
        }
    }

    public partial class ky_tweenDataColor
    {
        /// <summary>A tween from the colour fromData to toData; set its timing, target and logic before Play.</summary>
        public ky_tweenDataColor(global::Engine.Color fromData, global::Engine.Color toData) : base(true)
        {
            AttachColor(this, fromData, toData);
        }
        internal ky_tweenDataColor(bool attached) : base(true) { }
    }

    public partial class ky_tweenDataColorMaterial
    {
        /// <summary>A tween of the colour property propertyName of the target renderer's material materialIndex, from fromData to toData.</summary>
        public ky_tweenDataColorMaterial(string propertyName, global::Engine.Color fromData, global::Engine.Color toData,
                                         int materialIndex = 0)
            : base(true)
        {
            AttachColorMaterial(this, propertyName, fromData, toData, materialIndex);
        }
    }

    public partial class ky_tweenDataVector3
    {
        /// <summary>A tween from fromData to toData; set its timing, target and logic before Play.</summary>
        public ky_tweenDataVector3(global::Engine.Vector3 fromData, global::Engine.Vector3 toData) : base(true)
        {
            AttachVector3(this, fromData, toData);
        }
        internal ky_tweenDataVector3(bool attached) : base(true) { }
    }

    public partial class ky_tweenDataQuaternion
    {
        /// <summary>A rotation tween between two rotations given as Euler angles in degrees.</summary>
        public ky_tweenDataQuaternion(global::Engine.Vector3 from, global::Engine.Vector3 to) : base(true)
        {
            AttachEuler(this, from, to);
        }
        /// <summary>A rotation tween between two rotations.</summary>
        public ky_tweenDataQuaternion(global::Engine.Quaternion from, global::Engine.Quaternion to) : base(true)
        {
            AttachRotation(this, from, to);
        }
    }

    public partial class ky_tweenDataBezier2
    {
        /// <summary>A curve tween from (fromData.x, fromData.y) to (toData.x, toData.y) with no control points yet (a straight line).</summary>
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
        /// <summary>A curve tween from fromData to toData with no control points yet (a straight line).</summary>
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
        /// <summary>An arc tween from fromData to toData, clockwise unless IsClockwise is cleared.</summary>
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
