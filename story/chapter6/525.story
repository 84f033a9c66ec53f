@1 residential day | kano date away distant
[wait 0.5] [music off fade]
@2 | gal date serious left | ore neutral right
gal: 二十歩あけて。ウチと足、そろえて。\nかかとから、そっと。\nせーの、右。
@3 | old_sneaker grimy
ore: 右、左……あれ。\n鳴らない。ぜんぜん鳴らないぞ。
@4 | gal date walk neutral left | ore walk serious right | wide
ふたりぶんの足音が、ひとつになった。\n今週あれほど俺を売ってきた靴底が、\n借りてきた猫のようだ。 [music 15]
@5 street day | kano date away distant | petals ginkgo
白い背中は、電車に乗らず、ふり返りもしない。\nきっといまも、歩数を数えている。\nあの男まで、あと何歩なのかを。
@6 sky day | petals ginkgo
[fade]
-> 526
