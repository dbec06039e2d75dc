namespace Engine
{
    // A native function handed to a script (a callback native code set, read back). Members
    // that give a delegate turn it into a delegate of their declared type here; calling that
    // delegate calls the native function.
    /// <summary>A native function handed to a script, such as a callback that native code set and a script read
    /// back. Scripts see it as a delegate of the member's declared type; calling the delegate calls the native
    /// function.</summary>
    public sealed partial class NativeFunction : global::Engine.NativeValue
    {
        NativeFunction() { }

        // The delegate this function was last handed out as: a function read twice is one
        // delegate, so `-=` with what was read removes it.
        global::System.Delegate m_delegate;

        // A script delegate (or null) as it is; a native function as a delegate of `type`.
        // Public for generated members outside the facade (a test's own natives).
        /// <summary>value itself when it is a script delegate or null; a NativeFunction as a delegate of type,
        /// the same delegate each time, so that -= with what was read removes it. Generated members call
        /// it.</summary>
        public static object AsDelegate(object value, global::System.Type type)
        {
            var native = value as NativeFunction;
            if (native == null) return value;
            if (native.m_delegate == null || native.m_delegate.GetType() != type)
                native.m_delegate = native.NewDelegate(type);
            return native.m_delegate;
        }

        global::System.Delegate NewDelegate(global::System.Type type)
        {
            NativeFunction native = this;
            global::System.Reflection.MethodInfo invoke = type.GetMethod("Invoke");
            global::System.Reflection.ParameterInfo[] parameters = invoke.GetParameters();
            bool hasResult = invoke.ReturnType != typeof(void);
            int count = parameters.Length + (hasResult ? 1 : 0);
            var types = new global::System.Type[count];
            for (int i = 0; i < parameters.Length; i++) types[i] = parameters[i].ParameterType;
            if (hasResult) types[count - 1] = invoke.ReturnType;
            global::System.Type[] shapes = hasResult ? FuncShapes : ActionShapes;
            if (parameters.Length >= shapes.Length)
                throw new global::System.NotSupportedException("a native function with " + parameters.Length + " parameters");
            global::System.Type shape = shapes[parameters.Length];
            if (count > 0) shape = shape.MakeGenericType(types);
            object target = global::System.Activator.CreateInstance(shape, native);
            return global::System.Delegate.CreateDelegate(type, target, "Invoke");
        }

        static readonly global::System.Type[] ActionShapes = {
            typeof(NativeAction0), typeof(NativeAction1<>), typeof(NativeAction2<,>), typeof(NativeAction3<,,>), typeof(NativeAction4<,,,>), typeof(NativeAction5<,,,,>), typeof(NativeAction6<,,,,,>)
        };
        static readonly global::System.Type[] FuncShapes = {
            typeof(NativeFunc0<>), typeof(NativeFunc1<,>), typeof(NativeFunc2<,,>), typeof(NativeFunc3<,,,>), typeof(NativeFunc4<,,,,>), typeof(NativeFunc5<,,,,,>), typeof(NativeFunc6<,,,,,,>)
        };

        sealed class NativeAction0
        {
            readonly NativeFunction native;
            public NativeAction0(NativeFunction native) { this.native = native; }
            public void Invoke() { native.Call(new object[0]); }
        }

        sealed class NativeFunc0<TResult>
        {
            readonly NativeFunction native;
            public NativeFunc0(NativeFunction native) { this.native = native; }
            public TResult Invoke() { return (TResult)native.Call(new object[0]); }
        }

        sealed class NativeAction1<T1>
        {
            readonly NativeFunction native;
            public NativeAction1(NativeFunction native) { this.native = native; }
            public void Invoke(T1 a1) { native.Call(new object[] { a1 }); }
        }

        sealed class NativeFunc1<T1, TResult>
        {
            readonly NativeFunction native;
            public NativeFunc1(NativeFunction native) { this.native = native; }
            public TResult Invoke(T1 a1) { return (TResult)native.Call(new object[] { a1 }); }
        }

        sealed class NativeAction2<T1, T2>
        {
            readonly NativeFunction native;
            public NativeAction2(NativeFunction native) { this.native = native; }
            public void Invoke(T1 a1, T2 a2) { native.Call(new object[] { a1, a2 }); }
        }

        sealed class NativeFunc2<T1, T2, TResult>
        {
            readonly NativeFunction native;
            public NativeFunc2(NativeFunction native) { this.native = native; }
            public TResult Invoke(T1 a1, T2 a2) { return (TResult)native.Call(new object[] { a1, a2 }); }
        }

        sealed class NativeAction3<T1, T2, T3>
        {
            readonly NativeFunction native;
            public NativeAction3(NativeFunction native) { this.native = native; }
            public void Invoke(T1 a1, T2 a2, T3 a3) { native.Call(new object[] { a1, a2, a3 }); }
        }

        sealed class NativeFunc3<T1, T2, T3, TResult>
        {
            readonly NativeFunction native;
            public NativeFunc3(NativeFunction native) { this.native = native; }
            public TResult Invoke(T1 a1, T2 a2, T3 a3) { return (TResult)native.Call(new object[] { a1, a2, a3 }); }
        }

        sealed class NativeAction4<T1, T2, T3, T4>
        {
            readonly NativeFunction native;
            public NativeAction4(NativeFunction native) { this.native = native; }
            public void Invoke(T1 a1, T2 a2, T3 a3, T4 a4) { native.Call(new object[] { a1, a2, a3, a4 }); }
        }

        sealed class NativeFunc4<T1, T2, T3, T4, TResult>
        {
            readonly NativeFunction native;
            public NativeFunc4(NativeFunction native) { this.native = native; }
            public TResult Invoke(T1 a1, T2 a2, T3 a3, T4 a4) { return (TResult)native.Call(new object[] { a1, a2, a3, a4 }); }
        }

        sealed class NativeAction5<T1, T2, T3, T4, T5>
        {
            readonly NativeFunction native;
            public NativeAction5(NativeFunction native) { this.native = native; }
            public void Invoke(T1 a1, T2 a2, T3 a3, T4 a4, T5 a5) { native.Call(new object[] { a1, a2, a3, a4, a5 }); }
        }

        sealed class NativeFunc5<T1, T2, T3, T4, T5, TResult>
        {
            readonly NativeFunction native;
            public NativeFunc5(NativeFunction native) { this.native = native; }
            public TResult Invoke(T1 a1, T2 a2, T3 a3, T4 a4, T5 a5) { return (TResult)native.Call(new object[] { a1, a2, a3, a4, a5 }); }
        }

        sealed class NativeAction6<T1, T2, T3, T4, T5, T6>
        {
            readonly NativeFunction native;
            public NativeAction6(NativeFunction native) { this.native = native; }
            public void Invoke(T1 a1, T2 a2, T3 a3, T4 a4, T5 a5, T6 a6) { native.Call(new object[] { a1, a2, a3, a4, a5, a6 }); }
        }

        sealed class NativeFunc6<T1, T2, T3, T4, T5, T6, TResult>
        {
            readonly NativeFunction native;
            public NativeFunc6(NativeFunction native) { this.native = native; }
            public TResult Invoke(T1 a1, T2 a2, T3 a3, T4 a4, T5 a5, T6 a6) { return (TResult)native.Call(new object[] { a1, a2, a3, a4, a5, a6 }); }
        }
    }
}
