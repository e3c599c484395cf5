# A comment may say 检测 as it likes; so may a line's end.
set(Shown "${Name}")  # 色觉检测
set(ShortName 色觉检测)
