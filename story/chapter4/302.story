@1 ore_room day | ore neutral phone
[wait 0.5] [music 1] [thread kano] [phone-open]
kano> ねえ。あした、デートしよう。ひさしぶりに、一日ぜんぶ [wait 2]
@2 | ore shy phone | close
kano> あと、きょうは部室に来なくていいからね [wait 2]
@3 | ore doubt phone | close tilt
ゆるんだ頬が、途中で止まった。\nきょう、部室に行く予定はなかった。\nたったいま、できた。
@4 | ore serious hip
何もするなと言われている。\nだから、大学に行くだけだ。学生の登校は、\n「何もしない」のうちに入る。 [phone-close]
@6 genkan day his open | ore away
[wait 1] [effect SE_DOOR_OPEN] [fade]
@7 residential day | ore away back
[wait 1] [effect SE_WALK_M]
[wait 1] [effect SE_DOOR_CLOSE]
-> 303
