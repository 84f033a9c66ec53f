@1 apartment day | kano date smile clasp parcel | wide | peek
[wait 0.5] [music 11]
@2 | kano date tender clasp parcel | close | dream
ore: ……きれいだな。\n俺に会うんじゃない日も、\nあんなに、きれいなんだ。 [effect SE_GIWAKU1]
@3 | gal date sad | close
gal: この状況で、出てくんの、それなんだ。\n……かなわないなあ。
@4 | gal date tender left | ore sad right
gal: うん。きれいだよ、あの子。\nいっつもそう。土曜は、とくに。
@5 | ore sad | close
ore: だよな。何回、着がえたんだろう。
@6 | gal date evasive left | ore doubt right
ore: ……ん？　いつも？\n見るの、きょうが初めてだよな。
@7 | gal date fluster point
gal: いっつもそうなんだろうなー、の略！\n若者言葉！　ほら、行っちゃうよ！
@8 | kano date away distant
[gauge gal]
-> 525
