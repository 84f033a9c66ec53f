@1 club_room dusk | ore shock | close tilt
[wait 0.5] [music 10]
@2 | ore fluster | close | focus
右手が、勝手に袖をまくっている。\nだめだ。こいつをここに置いておけない。\n部長いわく、悩みは八千歩で消える！
@3 | ore fluster run | speed
[effect SE_DOOR_OPEN_LAUGH]
@4 corridor dusk
[effect SE_DASH1] [fade]
@5 | ore fluster run | tilt | speed
[wait 2]
@6 campus dusk | petals ginkgo
[effect SE_DASH1] [fade]
@7 | ore serious run flip | tilt-left | speed | petals ginkgo
[wait 2]
@8 campus_gate dusk | shut_diary wedged | think
[effect SE_DASH1] [fade]
@9 street dusk | ore cry run | close tilt | speed
[wait 2]
@10 residential dusk | buchou grin point | flashback
[effect SE_DASH1] [fade]
@11 park dusk | ore sigh run | wide
[wait 4] [music off fade]
[effect SE_DASH0] [fade]
@12 park night | ore sigh hip
校舎を抜け、商店街を抜け、\n公園を四周した。歩数計は、九千と少し。
@13 | old_sneaker taped
テープは、びくともしていない。\nいい仕事だ。\nほどけそうなのは、上に乗っているほうだ。
@14 | ore closed | close | think
目を閉じる。まぶたの裏に、ミント色の角が、\nさっきより、くっきり見えた。
@16 | ore wry scratch
部長。消えませんでした。\n悩みのほうも、足腰が強くなっただけです。\n……鍵、かけに戻らないと。
@17 sky night
[fade]
-> 306
