namespace Engine
{
    // A JSON value of the engine's object model: what script listeners of host messages
    // receive. A member or an element read from it is that part of the same value: writing
    // through it changes the whole, and it reads what the whole holds now. A member that is
    // not there reads as null; a value assigned in is copied.
    public sealed partial class JsonData : NativeValue
    {
        private JsonData() { }

        public JsonData this[string key]
        {
            get { return Member(key); }
            set { SetMember(key, value); }
        }

        public JsonData this[int index]
        {
            get { return Element(index); }
            set { SetElement(index, value); }
        }

        public static implicit operator JsonData(string value) { return value == null ? null : FromText(value); }
        public static implicit operator JsonData(int value) { return FromInt(value); }
        public static implicit operator JsonData(long value) { return FromLong(value); }
        public static implicit operator JsonData(double value) { return FromDouble(value); }
        public static implicit operator JsonData(bool value) { return FromBool(value); }
        // A missing member reads as null; null and the JSON null give a null text.
        public static explicit operator string(JsonData data) { return data == null || data.IsNull ? null : data.AsText(); }
        public static explicit operator int(JsonData data) { return Required(data).AsInt(); }
        public static explicit operator long(JsonData data) { return Required(data).AsLong(); }
        public static explicit operator float(JsonData data) { return (float)Required(data).AsDouble(); }
        public static explicit operator double(JsonData data) { return Required(data).AsDouble(); }
        public static explicit operator bool(JsonData data) { return Required(data).AsBool(); }

        static JsonData Required(JsonData data)
        {
            if (data == null) throw new global::System.InvalidCastException("no JSON value");
            return data;
        }
    }
}
